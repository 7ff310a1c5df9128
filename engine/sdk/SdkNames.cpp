// Text forms of the SDK seams' enumerations.
#include "engine/sdk/AppsflyerSdk.h"
#include "engine/sdk/FirebaseApp.h"

namespace vel::sdk {

// Returns string literals, so the pointer stays valid for the whole run and callers must not free
// it. With no default label, a compiler's switch warning can point out an enumerator added without
// its own case.
const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value that matches no case, such as an integer cast to the enum; without
    // it the function would run off its end, which is undefined behaviour.
    return "UnavailableOther";
}

const char* ToString(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::GoogleAdMob:
            return "GoogleAdMob";
        case MediationNetwork::ApplovinMax:
            return "ApplovinMax";
        case MediationNetwork::IronSource:
            return "IronSource";
        case MediationNetwork::Custom:
            return "Custom";
    }
    // An unlisted value yields the same text as a real Custom, so the text alone can't tell them
    // apart.
    return "Custom";
}

}  // namespace vel::sdk
