#pragma once

class ResetTable;
class ScreenRegistry;

// Every subsystem's screens and module resets, as the client boots: the client's
// main, the test harness and the benchmarks all fill their registry here. Each
// subsystem folder registers its own in its <Subsystem>Screens.cpp; the main
// scene, its frame services and the logout steps are wired here.
void registerAllScreens(ScreenRegistry& registry, ResetTable& resets);
