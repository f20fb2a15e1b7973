#pragma once
// The tuning panel of the scene: its canvas with tabs and rows, the "Tuning" button on the
// overlay when the run asked for it, and the tuning system configured from tuning/parameters.json.
namespace vendaloo {

class ParametersTuningSystem;
struct SceneParts;

// Whether the overlay offers the panel (the --tuning flag); the panel is built either way.
void SetTuningPanelOffered(bool offered);
bool TuningPanelOffered();

// Builds the panel and adds the tuning system to the drawing state.
ParametersTuningSystem& BuildTuningStage(const SceneParts& scene);

}  // namespace vendaloo
