#pragma once

class AppContext;
class ModuleStates;
class ScreenRegistry;

// Every subsystem's screens and the modules whose resets run on to others', as the client boots: the client's
// main, the test harness and the benchmarks all fill their registry here. Each
// subsystem folder registers its own in its <Subsystem>Screens.cpp; the main
// scene, its frame services and the logout steps are wired here.
void registerAllScreens(ScreenRegistry& registry, ModuleStates& modules);

// The services of the context that layers above the core draw (the server popups);
// every context the client, the test harness and the benchmarks build gets them here.
void installAppServices(AppContext& context);
