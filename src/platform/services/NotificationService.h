#pragma once
// NotificationService: the phone's local notifications, by channel and by the game's own ids.
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace platform {

enum class NotificationStatus {
  Unknown,      // no record of the id
  Scheduled,    // waiting for its fire time
  Delivered,    // shown to the player
  Unavailable,  // the service cannot tell
};

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  NotificationImportance importance = NotificationImportance::Default;
  std::string description;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  TimePoint fireTime;
  std::chrono::seconds repeatInterval{0};  // 0: once
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual NotificationStatus Status(int id) const = 0;
  virtual void Send(const Notification& notification, const std::string& channelId, int id) = 0;
  virtual void Update(const Notification& notification, int id, const std::string& channelId) = 0;
  virtual void Cancel(int id) = 0;
};

// Builds without a phone: keeps the schedule in memory against Clock::Current().
// Sending on a channel that was never registered is refused, as the phone would.
class StandInNotifications : public NotificationService {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  NotificationStatus Status(int id) const override;
  void Send(const Notification& notification, const std::string& channelId, int id) override;
  void Update(const Notification& notification, int id, const std::string& channelId) override;
  void Cancel(int id) override;
  const Notification* Find(int id) const;

 private:
  bool Schedule(const Notification& notification, const std::string& channelId, int id);
  std::set<std::string> channels_;
  std::map<int, Notification> scheduled_;
};

// Test double: statuses set by the test (Unknown by default), calls recorded in order:
// "RegisterChannel channel_id", "Status 10000", "Send 10000 channel_id", "Update 10000", "Cancel 10000".
class ScriptedNotifications : public NotificationService {
 public:
  void RegisterChannel(const NotificationChannel& channel) override;
  NotificationStatus Status(int id) const override;
  void Send(const Notification& notification, const std::string& channelId, int id) override;
  void Update(const Notification& notification, int id, const std::string& channelId) override;
  void Cancel(int id) override;

  std::map<int, NotificationStatus> statuses;
  std::vector<NotificationChannel> channels;
  std::map<int, Notification> sent;  // the last notification sent or updated per id
  mutable std::vector<std::string> calls;
};

}  // namespace platform
