/*
 * Drives the content of a ScrollView whose own movement is switched off. Creation lays out the
 * pages and records for each the content position that centres it. After that a drag, an arrow or
 * a caller picks a page through `LerpToPage`, `onUpdate` glides there, and `SetPage` ends the
 * glide exactly on the spot. `_currentPage` is the goal even while the content is still on its
 * way, whereas the dots follow the page nearest to the view.
 */
#include "shop/snap_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "platform/log.h"

namespace skyrend {
namespace {

constexpr float kArrivalDistance = 0.5F;

}  // namespace

void SnapScroll::onCreate() {
    view_ = object().get<ScrollView>();
    view_->movesByItself = false;
    view_->whenDragBegins = [this] { OnBeginDrag(); };
    view_->whenDragged = [this] { OnDrag(); };
    view_->whenDragEnds = [this] { OnEndDrag(); };
    if (prevButton) prevButton->get<Button>()->onClick = [this] { PreviousScreen(); };
    if (nextButton) nextButton->get<Button>()->onClick = [this] { NextScreen(); };

    // The order matters: the dots are checked against the number of pages, and `SetPage` does
    // nothing until the positions exist.
    SetPagePositions();
    InitPageSelection();
    SetPage(startingPage);
}

void SnapScroll::onUpdate() {
    if (!gliding_) return;
    const Vec2 target = pagePositions_[_currentPage];
    Vec2& position = contentPosition();
    // Each frame covers a share of the distance that remains: at rate 10 and 0.02 seconds a fifth
    // of it. The cap of 1 keeps a long frame from overshooting the page.
    position = glm::mix(position, target, std::min(decelerationRate * engine().time().delta, 1.0F));
    // The glide slows as it nears the page and might never quite reach it, so the last bit is a
    // jump.
    if (glm::distance(position, target) < kArrivalDistance) {
        SetPage(_currentPage);
    } else {
        SetPageSelection(GetNearestPage());
    }
}

// A drag that the hiding cuts short gets no release, and would leave the view between two pages.
void SnapScroll::onHide() {
    dragging_ = false;
    SetPage(_currentPage);
}

void SnapScroll::LerpToPage(int page) {
    if (pagePositions_.empty()) return;
    // Clamping lets the arrows and swipes ask for a page past either end; they simply stay on the
    // last one there.
    _currentPage = std::clamp(page, 0, pageCount() - 1);
    gliding_ = true;
    if (whenPageChosen) whenPageChosen(_currentPage);
    showArrows();
}

void SnapScroll::SetPage(int page) {
    if (pagePositions_.empty()) return;
    _currentPage = std::clamp(page, 0, pageCount() - 1);
    contentPosition() = pagePositions_[_currentPage];
    view_->velocity = {};
    gliding_ = false;
    SetPageSelection(_currentPage);
    showArrows();
}

int SnapScroll::GetNearestPage() const {
    if (pagePositions_.empty()) return _currentPage;
    const auto distance = [this](Vec2 page) { return glm::distance(page, contentPosition()); };
    return static_cast<int>(std::ranges::min_element(pagePositions_, {}, distance) - pagePositions_.begin());
}

void SnapScroll::SetPagePositions() {
    const Vec2 viewSize = object().rectSize();
    // Vertical pages run downwards, which is negative y here.
    forward_ = view_->axis == Axis::horizontal ? Vec2{1, 0} : Vec2{0, -1};
    pageSize_ = std::trunc(std::abs(glm::dot(viewSize, forward_)));

    Object& content = *view_->content;
    const float length = pageSize_ * static_cast<float>(content.children().size());
    content.size = glm::abs(forward_) * length;
    // The pages are centred on the content's middle. Three pages of 800 make a length of 2400, so
    // they sit at -800, 0 and 800, and the content must move to 800, 0 and -800 to show them.
    float offset = (pageSize_ - length) / 2;
    for (const auto& page : content.children()) {
        page->anchor = page->stretch = {};
        page->size = viewSize;
        page->position = forward_ * offset;
        pagePositions_.push_back(-page->position);
        offset += pageSize_;
    }
}

void SnapScroll::InitPageSelection() {
    if (!pageSelectionIcons) return;
    // On a mismatch `dots_` stays empty, which makes `SetPageSelection` do nothing; the carousel
    // itself still works.
    if (pageSelectionIcons->children().size() != pagePositions_.size()) {
        platform::log("Different count of pages and selection icons - will not show page selection");
        return;
    }
    for (const auto& icon : pageSelectionIcons->children()) {
        dots_.emplace_back(icon->get<Image>());
        dress(*dots_.back(), unselectedPage);
    }
}

void SnapScroll::SetPageSelection(int page) {
    // Called on every frame of a glide or drag, so an unchanged page returns before any image is
    // touched.
    if (dots_.empty() || page == litDot_) return;
    if (litDot_ >= 0) dress(*dots_[litDot_], unselectedPage);
    dress(*dots_[page], selectedPage);
    litDot_ = page;
}

void SnapScroll::dress(Image& dot, const Dot& style) {
    Look::of(dot.object()).bind(dot, style.face);
    dot.object().size = style.size;
}

void SnapScroll::showArrows() const {
    if (prevButton) prevButton->setActive(_currentPage > 0);
    if (nextButton) nextButton->setActive(_currentPage < pageCount() - 1);
}

void SnapScroll::OnBeginDrag() {
    // Stops a running glide so that it does not pull against the finger. `dragging_` turns true
    // only with the first movement.
    dragging_ = gliding_ = false;
}

void SnapScroll::OnDrag() {
    if (dragging_) {
        SetPageSelection(GetNearestPage());
        return;
    }
    // The first movement only records where and when the drag began, which `OnEndDrag` needs to
    // recognise a swipe.
    dragging_ = true;
    dragStartTime_ = engine().time().realNow;
    dragStartPosition_ = contentPosition();
}

void SnapScroll::OnEndDrag() {
    // Positive towards later pages: content dragged from 0 to -150 in a horizontal view has
    // advanced 150.
    const float advance = glm::dot(dragStartPosition_ - contentPosition(), forward_);
    const bool quick = dragging_ && engine().time().realNow - dragStartTime_ < fastSwipeThresholdTime;
    const bool swiped =
        quick && std::abs(advance) > fastSwipeThresholdDistance && std::abs(advance) < pageSize_;
    // With the default limits, an advance of 150 within 0.2 seconds turns one page even though the
    // old one is still nearest. Slow, short or page-long drags settle on the nearest page.
    LerpToPage(swiped ? _currentPage + (advance > 0 ? 1 : -1) : GetNearestPage());
    dragging_ = false;
}

Vec2& SnapScroll::contentPosition() const {
    return view_->content->position;
}

}  // namespace skyrend
