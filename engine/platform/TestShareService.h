#pragma once
// TestShareService: a share that records what it was given.
//
// - `shared` holds every path handed to SharePicture, in order.
// - `answer` is what each share answers (default: shared, "Shared").

#include <string>
#include <vector>

#include "engine/platform/ShareService.h"

namespace vel::platform {

class TestShareService : public ShareService {
  public:
    std::vector<std::string> shared;
    ShareResult answer{true, "Shared"};

    ShareResult SharePicture(const std::string& path) override {
        shared.push_back(path);
        return answer;
    }
    const char* Name() const override { return "test"; }
};

}  // namespace vel::platform
