/*
 * Turns each MAX error code into its enumerator's name, returned as a string literal that the
 * caller must not free.
 */
#include "engine/sdk/MaxTypes.h"

namespace vel::sdk {

const char* ToString(MaxErrorCode code) {
    switch (code) {
        case MaxErrorCode::Unspecified:
            return "Unspecified";
        case MaxErrorCode::NoFill:
            return "NoFill";
        case MaxErrorCode::AdLoadFailed:
            return "AdLoadFailed";
        case MaxErrorCode::NetworkError:
            return "NetworkError";
        case MaxErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case MaxErrorCode::NoNetwork:
            return "NoNetwork";
        case MaxErrorCode::FullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case MaxErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
        case MaxErrorCode::AdDisplayFailed:
            return "AdDisplayFailed";
    }
    // Reached only by a value outside the enumerators, such as an integer cast to MaxErrorCode: 7
    // would read as "Unspecified".
    return "Unspecified";
}

}  // namespace vel::sdk
