#pragma once
// The chest and skin progress panels of the win chain, laid out for the 1080 x 1920 screen and
// filled with their content (rewards/Chest.json, rewards/SkinProgress.json). Each is built as the
// next child of the chain's root, so the chain meets them in the order they are built.
namespace platform {
class GameObject;
}

namespace vendaloo {

class ChestCompositePanel;
class DailyMissionsDB;
class SkinCompositePanel;

// Six closed chests in a grid under three key slots, the skin on offer above them, and the
// extra-keys, refuse and continue buttons.
ChestCompositePanel& BuildChestPanel(platform::GameObject& chainRoot, const DailyMissionsDB& rewardTemplates);
// The skin's outline and rising fill with the percentage, and the claim, refuse and continue
// buttons.
SkinCompositePanel& BuildSkinPanel(platform::GameObject& chainRoot);

}  // namespace vendaloo
