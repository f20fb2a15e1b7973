#pragma once
// The fight stage of the scene: the Game state's systems in their order, with their scene values
// and the fragment template.
namespace vendaloo {

// Builds into the scene made by the states builder: it finds the Game state there.
void BuildGameStage();

}  // namespace vendaloo
