/*
 * Creates the scene objects the framework starts from and returns the camera and the injections
 * installer for other builders to use. The camera is built first because the camera installer's
 * list is filled with it. The installers share one object, while the event hub and Bootstrap each
 * get their own.
 */
#include "scene/InstallersBuilder.h"

#include "framework/events/EventManager.h"
#include "framework/injection/InjectionsInstaller.h"
#include "framework/pooling/PoolInstaller.h"
#include "framework/records/PlayerDataInstaller.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/CameraInstaller.h"
#include "framework/states/GameStateInstaller.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "scene/GameConfigAsset.h"

namespace vendaloo {

namespace {

platform::Camera& BuildCamera() {
  platform::GameObject& object = platform::CreateGameObject("Main Camera");
  object.tag = "MainCamera";
  object.transform().SetPosition({0, 1, -10});
  auto& camera = object.AddComponent<platform::Camera>();
  camera.fieldOfView = 60;
  camera.clearFlags = platform::CameraClearFlags::Skybox;  // the level's theme sets the sky

  // The light is made along with the camera but not returned, so code that needs it has to find it
  // in the scene.
  platform::GameObject& light = platform::CreateGameObject("Sun");
  light.transform().SetEulerAngles({50, -30, 0});
  light.AddComponent<platform::Light>();
  return camera;
}

}  // namespace

InstallersParts BuildInstallers() {
  InstallersParts parts;
  platform::Camera& camera = BuildCamera();
  parts.mainCamera = camera;
  platform::CreateGameObject("EventManager").AddComponent<tovarn::EventManager>();

  platform::GameObject& installers = platform::CreateGameObject("Installers");
  auto& states = installers.AddComponent<tovarn::GameStateInstaller>();
  states.getFromScene = true;
  states.firstGameState = tovarn::EGamestate::Loading;
  installers.AddComponent<tovarn::PlayerDataInstaller>();
  auto& pools = installers.AddComponent<tovarn::PoolInstaller>();
  pools.usePooling = true;
  auto& cameras = installers.AddComponent<tovarn::CameraInstaller>();
  cameras.scaleFOV = true;
  cameras.cameras.emplace_back(camera);
  // A portrait reference, 1080 wide by 1920 high, or 9:16.
  cameras.targetResolution = {1080, 1920};
  parts.injections = installers.AddComponent<tovarn::InjectionsInstaller>();

  // Created last, so the event hub and the installers already exist when Bootstrap is added.
  platform::CreateGameObject("Bootstrap").AddComponent<tovarn::Bootstrap>().config = GameConfigAsset();
  return parts;
}

}  // namespace vendaloo
