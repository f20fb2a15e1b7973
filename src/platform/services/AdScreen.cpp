/*
 * Gives each ad kind its readable label, with a plain "Ad" for a value outside the enum.
 */
#include "platform/services/AdScreen.h"

namespace platform {

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::RewardedVideo:
      return "Rewarded video";
    case AdKind::Interstitial:
      return "Interstitial";
    case AdKind::CrossPromoInterstitial:
      return "Cross-promotion";
    case AdKind::ConsentWindow:
      return "Privacy consent";
  }
  return "Ad";
}

}  // namespace platform
