#pragma once
// Services: where the game reaches the device and the SDKs (a service locator). Each service
// is created on first use with the headless stand-in; the window runner installs its own
// defaults and tests install their scripted doubles:
//
//   auto& sdk = Services::Install(std::make_unique<ScriptedPublisherSdk>());
//   Services::Ads().ShowRewardedVideo([](bool watched) { ... });
//
// Services live for the whole run, across scene loads, as the phone's SDKs do.
#include <memory>

#include "platform/services/AdScreen.h"
#include "platform/services/AnalyticsSdk.h"
#include "platform/services/HapticsService.h"
#include "platform/services/NetworkService.h"
#include "platform/services/NotificationService.h"
#include "platform/services/PublisherSdk.h"
#include "platform/services/UrlOpener.h"

namespace platform {

class Services {
 public:
  static PublisherSdk& Ads();
  static AnalyticsSdk& Analytics();
  static HapticsService& Haptics();
  static NotificationService& Notifications();
  static NetworkService& Network();
  static UrlOpener& Urls();

  // Installs a service in place of the current one of its kind; returns it as its own type.
  template <class T>
  static T& Install(std::unique_ptr<T> service) {
    T& installed = *service;
    Set(std::move(service));
    return installed;
  }

  // A rewarded video loads this long, in the window's stand-in SDK.
  static constexpr double kStandInRewardedReadySeconds = 4;
  // The stand-ins of a build without a phone, ads shown by `adScreen`; a rewarded video is ready
  // a few seconds after start and after each video.
  static void UseStandIns(std::unique_ptr<AdScreen> adScreen);
  // Drops every installed service; the next use creates the headless stand-ins.
  static void Reset();

 private:
  static void Set(std::unique_ptr<PublisherSdk> service);
  static void Set(std::unique_ptr<AnalyticsSdk> service);
  static void Set(std::unique_ptr<HapticsService> service);
  static void Set(std::unique_ptr<NotificationService> service);
  static void Set(std::unique_ptr<NetworkService> service);
  static void Set(std::unique_ptr<UrlOpener> service);
};

}  // namespace platform
