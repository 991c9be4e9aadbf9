#pragma once

// The platform's in-app review, where the player rates the game without leaving it: Services::Get<InAppReview>().
// A desktop has none, so this one refuses the request and the game offers its store page instead; a test may put in
// one that takes it.
class InAppReview {
public:
    virtual ~InAppReview() = default;

    // False when the platform cannot show a review here.
    virtual bool RequestReviewFlow() { return false; }
    // Shows the review requested; false when it could not be shown.
    virtual bool LaunchReviewFlow() { return false; }
};
