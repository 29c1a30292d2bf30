#pragma once

// The music a closing reward screen returns to: kind 1 the stage-map track, any other the home track.
void restoreRewardMusic(int musicKind);
