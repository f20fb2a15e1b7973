#pragma once
// The fight stage of the scene: the Game and Result states' systems in their order, with their
// scene values, the fragment template and the fight's rig and screens.
namespace vendaloo {

// Builds into the scene made by the states builder: it finds the Game state there.
void BuildGameStage();

}  // namespace vendaloo
