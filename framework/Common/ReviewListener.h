#pragma once

#include <array>

namespace Corvand::Common {

/// How the store-rating dialog ended; ReviewManager::Results is this type.
enum class ReviewResults { Nothing, DeclineToRate, Rated, RemindLater };
constexpr auto NamesOf(ReviewResults) {
    return std::array{"Nothing", "DeclineToRate", "Rated", "RemindLater"};
}

/// Hears from the rating facade. It lives below the facade because the application singleton is one.
class ReviewListener {
public:
    virtual void OnReviewIsDisplaying() = 0;
    virtual void OnReviewIsClosed(ReviewResults result) = 0;

protected:
    ~ReviewListener() = default;
};

}  // namespace Corvand::Common
