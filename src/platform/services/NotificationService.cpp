#include "platform/services/NotificationService.h"

#include "platform/Log.h"

namespace platform {

void StandInNotifications::RegisterChannel(const NotificationChannel& channel) { channels_.insert(channel.id); }

NotificationStatus StandInNotifications::Status(int id) const {
  const Notification* notification = Find(id);
  if (!notification) return NotificationStatus::Unknown;
  // Nothing fires here: delivery is worked out from the clock at each query. With a fire time of
  // 12:00, a query at 11:59 gives Scheduled and one at exactly 12:00 gives Delivered.
  return Clock::Current().Now() >= notification->fireTime ? NotificationStatus::Delivered
                                                          : NotificationStatus::Scheduled;
}

const Notification* StandInNotifications::Find(int id) const {
  auto found = scheduled_.find(id);
  return found == scheduled_.end() ? nullptr : &found->second;
}

bool StandInNotifications::Schedule(const Notification& notification, const std::string& channelId, int id) {
  if (!channels_.contains(channelId)) {
    Log::Error(Format("Notification {0} refused: channel {1} is not registered", {std::to_string(id), channelId}));
    return false;
  }
  // Assignment replaces an entry already held under this id, whereas a refusal above leaves the
  // old entry as it was.
  scheduled_[id] = notification;
  return true;
}

void StandInNotifications::Send(const Notification& notification, const std::string& channelId, int id) {
  Schedule(notification, channelId, id);
}

void StandInNotifications::Update(const Notification& notification, int id, const std::string& channelId) {
  if (!scheduled_.contains(id)) {
    Log::Warning(Format("Notification {0} is not scheduled; nothing to update", {std::to_string(id)}));
    return;
  }
  Schedule(notification, channelId, id);
}

void StandInNotifications::Cancel(int id) { scheduled_.erase(id); }

void ScriptedNotifications::RegisterChannel(const NotificationChannel& channel) {
  calls.push_back("RegisterChannel " + channel.id);
  channels.push_back(channel);
}

NotificationStatus ScriptedNotifications::Status(int id) const {
  calls.push_back("Status " + std::to_string(id));
  auto found = statuses.find(id);
  // An id without a scripted status reads as Unknown, and the lookup adds no entry to the map.
  return found == statuses.end() ? NotificationStatus::Unknown : found->second;
}

void ScriptedNotifications::Send(const Notification& notification, const std::string& channelId, int id) {
  calls.push_back("Send " + std::to_string(id) + " " + channelId);
  sent[id] = notification;
  // Overwrites a status the test set earlier, so a test that wants Delivered must set it after
  // Send.
  statuses[id] = NotificationStatus::Scheduled;
}

void ScriptedNotifications::Update(const Notification& notification, int id, const std::string& channelId) {
  calls.push_back("Update " + std::to_string(id) + " " + channelId);
  sent[id] = notification;
}

void ScriptedNotifications::Cancel(int id) {
  calls.push_back("Cancel " + std::to_string(id));
  // Only the status goes; the entry in sent stays for the test to inspect.
  statuses.erase(id);
}

}  // namespace platform
