#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

class ScrollView;

/// Turns the ScrollView on its object into a carousel that always comes to rest on one page. The pages
/// are the children of the view's content; each is given the size of the view.
class SnapScroll : public Component {
public:
    /// How a page dot looks.
    struct Dot {
        Themed<Face> face;
        Vec2 size{};
    };

    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3F;
    float fastSwipeThresholdDistance = 100;
    float decelerationRate = 10;

    /// Optional; the carousel binds their Buttons itself.
    Handle<Object> prevButton, nextButton;
    /// Optional: one child with an Image for each page.
    Handle<Object> pageSelectionIcons;
    Dot unselectedPage, selectedPage;
    /// Told the page whenever a glide begins, but not the starting page.
    std::function<void(int)> whenPageChosen;

    int _currentPage = 0;  ///< reached or being glided to

    void LerpToPage(int page);
    /// Jumps to the page without telling anyone.
    void SetPage(int page);
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }
    int GetNearestPage() const;

private:
    void onCreate() override;
    void onUpdate() override;
    void onHide() override;

    void SetPagePositions();
    void InitPageSelection();
    void SetPageSelection(int page);
    static void dress(Image& dot, const Dot& style);
    void showArrows() const;
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();

    int pageCount() const { return static_cast<int>(pagePositions_.size()); }
    Vec2& contentPosition() const;

    Handle<ScrollView> view_;
    Vec2 forward_{};  // the direction in which the pages follow each other
    float pageSize_ = 0;
    std::vector<Vec2> pagePositions_;
    std::vector<Handle<Image>> dots_;
    int litDot_ = -1;
    bool gliding_ = false;
    bool dragging_ = false;
    double dragStartTime_ = 0;
    Vec2 dragStartPosition_{};
};

}  // namespace skyrend
