/*
 * Listens for the ball skin change and copies the meshes and materials of the given objects into
 * GameData. The main look goes into single fields, the further looks into two parallel lists.
 */
#include "shop/SelectBallSkinSystem.h"

#include "framework/records/GameData.h"
#include "platform/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace vendaloo {

namespace {

std::vector<std::shared_ptr<platform::Material>> MaterialsOf(const platform::GameObject& skin) {
  // The true argument includes inactive objects, which matters because the shop keeps its skin
  // templates under a deactivated holder.
  const auto* renderer = skin.GetComponentInChildren<platform::Renderer>(true);
  return renderer ? renderer->sharedMaterials : std::vector<std::shared_ptr<platform::Material>>{};
}

std::shared_ptr<platform::Mesh> MeshOf(const platform::GameObject& skin) {
  const auto* filter = skin.GetComponentInChildren<platform::MeshFilter>(true);
  return filter ? filter->sharedMesh : nullptr;
}

}  // namespace

void SelectBallSkinSystem::OnInit() {
  game->shopCallBacks.OnBallSkinChagnge.Add(
      *this, [this](platform::GameObject* main, const std::vector<platform::GameObject*>& further) {
        ChooseBallSkin(main, further);
      });
}

void SelectBallSkinSystem::ChooseBallSkin(platform::GameObject* go1,
                                          const std::vector<platform::GameObject*>& secondaryGos) {
  // Without a main object the previous skin stays whole, further looks included.
  if (!go1) return;
  game->playersMat = MaterialsOf(*go1);
  game->playerMesh = MeshOf(*go1);
  game->seconPlayerMat.clear();
  game->secondaryMesh.clear();
  for (const platform::GameObject* further : secondaryGos) {
    if (!further) continue;
    // Both lists grow together, even by an empty material set or a null mesh, so one index means
    // the same look in each.
    game->seconPlayerMat.push_back(MaterialsOf(*further));
    game->secondaryMesh.push_back(MeshOf(*further));
  }
}

}  // namespace vendaloo
