#pragma once
// NetworkService: whether the device reaches the internet, and how.
namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class NetworkService {
 public:
  virtual ~NetworkService() = default;
  virtual NetworkReachability internetReachability() const = 0;
};

// Desktop builds count as on a local network; the game only reaches the stand-in SDKs.
class StandInNetwork : public NetworkService {
 public:
  NetworkReachability internetReachability() const override {
    return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
};

class ScriptedNetwork : public NetworkService {
 public:
  NetworkReachability internetReachability() const override { return reachability; }
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace platform
