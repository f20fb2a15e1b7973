#include "platform/services/Services.h"

#include "platform/services/StandInPublisherSdk.h"

namespace platform {

namespace {

struct Registry {
  std::unique_ptr<PublisherSdk> ads;
  std::unique_ptr<AnalyticsSdk> analytics;
  std::unique_ptr<HapticsService> haptics;
  std::unique_ptr<NotificationService> notifications;
  std::unique_ptr<NetworkService> network;
  std::unique_ptr<UrlOpener> urls;
};

Registry& registry() {
  // Built on the first call, so services can be reached during the start-up of other static
  // objects without depending on their order.
  static Registry services;
  return services;
}

template <class Interface, class StandIn, class... Args>
Interface& OrStandIn(std::unique_ptr<Interface>& slot, Args&&... args) {
  if (!slot) slot = std::make_unique<StandIn>(std::forward<Args>(args)...);
  return *slot;
}

}  // namespace

PublisherSdk& Services::Ads() {
  // No waiting time is passed, so the default of 0 applies and a rewarded video is ready at once.
  return OrStandIn<PublisherSdk, StandInPublisherSdk>(registry().ads, std::make_unique<InstantAdScreen>());
}
AnalyticsSdk& Services::Analytics() { return OrStandIn<AnalyticsSdk, StandInAnalytics>(registry().analytics); }
HapticsService& Services::Haptics() { return OrStandIn<HapticsService, StandInHaptics>(registry().haptics); }
NotificationService& Services::Notifications() {
  return OrStandIn<NotificationService, StandInNotifications>(registry().notifications);
}
NetworkService& Services::Network() { return OrStandIn<NetworkService, StandInNetwork>(registry().network); }
UrlOpener& Services::Urls() { return OrStandIn<UrlOpener, StandInUrlOpener>(registry().urls); }

void Services::UseStandIns(std::unique_ptr<AdScreen> adScreen) {
  // Has to come before the ads are installed, or it would drop them too. The other five slots stay
  // empty until first used.
  Reset();
  registry().ads = std::make_unique<StandInPublisherSdk>(std::move(adScreen), kStandInRewardedReadySeconds);
}

void Services::Reset() { registry() = Registry{}; }

// The overload is picked by the interface the service derives from, so a class implementing two of
// these interfaces would make Install ambiguous.
void Services::Set(std::unique_ptr<PublisherSdk> service) { registry().ads = std::move(service); }
void Services::Set(std::unique_ptr<AnalyticsSdk> service) { registry().analytics = std::move(service); }
void Services::Set(std::unique_ptr<HapticsService> service) { registry().haptics = std::move(service); }
void Services::Set(std::unique_ptr<NotificationService> service) { registry().notifications = std::move(service); }
void Services::Set(std::unique_ptr<NetworkService> service) { registry().network = std::move(service); }
void Services::Set(std::unique_ptr<UrlOpener> service) { registry().urls = std::move(service); }

}  // namespace platform
