// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#include "web/page/form1_page.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/geometry.h"
#include "web/page/command_button.h"
#include "web/page/contrast.h"
#include "web/page/css.h"
#include "web/page/label.h"
#include "web/page/line_control.h"
#include "web/page/picture.h"

namespace web {
namespace {

using ui::kControls;

// WCAG's width for reflow: from this many CSS pixels on, the page scrolls in one direction only.
constexpr double kReflowWidth = 320;

// A box that always has scroll bars, measured once for the room they take.
constexpr std::pair<const char*, const char*> kScrolledBox[] = {
    {"position", "absolute"}, {"visibility", "hidden"}, {"overflow", "scroll"},
    {"width", "100px"},       {"height", "100px"},
};

std::unique_ptr<Form1Page>& thePage() {
    static std::unique_ptr<Form1Page> page;
    return page;
}

void onDomEvent(int event, val domEvent) {
    auto& page = thePage();
    if (page && page->handle(static_cast<Form1Page::Event>(event), std::move(domEvent))) {
        page.reset();
    }
}

EMSCRIPTEN_BINDINGS(form1_page) { emscripten::function("onDomEvent", &onDomEvent); }

}  // namespace

void Form1Page::open(quiz::RandomSource& random) {
    thePage() = std::make_unique<Form1Page>(random);
}

Form1Page::Form1Page(quiz::RandomSource& random)
    : driver_(*this, random), framed_(!window()["top"].equals(window())) {
    build();
    driver_.load();
    resizeListener_ = listener(Resize);
    window().call<void>("addEventListener", val("resize"), resizeListener_);
    // Anywhere on the page, the closing message too.
    pressListener_ = listener(PointerDown);
    document().call<void>("addEventListener", val("mousedown"), pressListener_);
    // The visible part of the page, which a touch screen's keyboard shortens.
    viewport_ = window()["visualViewport"];
    if (viewport_.isUndefined() || viewport_.isNull()) viewport_ = val::null();
    if (!viewport_.isNull()) {
        for (const char* type : {"resize", "scroll"}) {
            viewport_.call<void>("addEventListener", val(type), resizeListener_);
        }
    }
    layout();
    watchResolution();
    // The first control in the keyboard order has the focus when the window is shown, unless the
    // pupil has moved it already; inside another site's page it waits for a click or a Tab there,
    // so as not to take the focus from the page around it.
    const val focused = document()["activeElement"];
    const bool unfocused = focused.isNull() || focused.equals(document()["body"]);
    if (unfocused && window()["top"].equals(window())) {
        controls_[ui::kTabOrder.front()]->element().call<void>("focus");
    }
}

Form1Page::~Form1Page() {
    window().call<void>("removeEventListener", val("resize"), resizeListener_);
    document().call<void>("removeEventListener", val("mousedown"), pressListener_);
    if (!viewport_.isNull()) {
        for (const char* type : {"resize", "scroll"}) {
            viewport_.call<void>("removeEventListener", val(type), resizeListener_);
        }
    }
    root_.call<void>("remove");
    probe_.call<void>("remove");
    if (!dialog_.isNull()) dialog_.call<void>("remove");
}

template <typename Control, typename... Arguments>
Control& Form1Page::make(std::size_t row, Arguments&&... arguments) {
    auto control = std::make_unique<Control>(std::forward<Arguments>(arguments)...);
    Control& made = *control;
    controls_[row] = std::move(control);
    return made;
}

// The page's HTML holds the window as it is before the start; the controls are its elements.
void Form1Page::build() {
    root_ = byId("Form1");
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ui::ControlRow& row = kControls[i];
        val element = byId(row.name);
        switch (row.kind) {
            case ui::Kind::TextBox:
                boxes_.push_back(&make<TextBox>(i, element, windowLength(fontPixels(row.font))));
                driver_.lend(i, *boxes_.back());
                break;
            case ui::Kind::CommandButton:
                driver_.lend(i, make<CommandButton>(i, element));
                break;
            case ui::Kind::Canvas: {
                const ui::Rect box = ui::box(row);
                picture1_ = &make<Canvas>(i, element, box.width, box.height, row.back);
                driver_.lend(i, *picture1_);
                break;
            }
            case ui::Kind::Picture:
                make<Picture>(i, element);
                break;
            case ui::Kind::Label:
                driver_.lend(i, make<Label>(i, element));
                break;
            case ui::Kind::Line:
                driver_.lend(i, make<LineControl>(i, element));
                break;
        }
    }
    announcer_ = byId("announcer");
    // Text the page asks at 1 pixel, which the browser shows at its minimum font size if it has
    // one.
    probe_ = createElement("span");
    setStyle(probe_, "position", "absolute");
    setStyle(probe_, "visibility", "hidden");
    setStyle(probe_, "font-size", "1px");
    setAttribute(probe_, "aria-hidden", "true");
    probe_.set("textContent", val("x"));
    document()["body"].call<void>("appendChild", probe_);
    // The room a scroll bar takes beside the page: 0 where scroll bars lie over the page.
    val scrolled = createElement("div");
    for (const auto& [property, value] : kScrolledBox) setStyle(scrolled, property, value);
    document()["body"].call<void>("appendChild", scrolled);
    scrollBar_ = scrolled["offsetWidth"].as<double>() - scrolled["clientWidth"].as<double>();
    scrolled.call<void>("remove");

    // One listener of each kind for the whole window; handle() tells the controls apart.
    listen(root_, "click", Click);
    listen(root_, "keydown", KeyDown);
    listen(root_, "input", Input);
}

// The style sheet scales the window as a whole to fit the viewport and centres it. The browser's
// zoom makes it larger or smaller, as it does any page, beyond the viewport if need be, and the
// page then scrolls; so does a minimum font size, which would otherwise enlarge the captions
// beyond their boxes. Where less of the page can be seen than the viewport holds, as when a touch
// screen's keyboard is up and the browser keeps its viewport, the window is fitted into what can
// be seen instead, so that the figure, the boxes and 判定 all stay in view; a pupil's own pinch
// zoom is left alone. The canvas's backing store follows the pixels that the screen then gives
// it.
void Form1Page::layout() {
    const val root = document()["documentElement"];
    const double width = window()["innerWidth"].as<double>();
    const double height = window()["innerHeight"].as<double>();
    const double ratio = window()["devicePixelRatio"].as<double>();
    const bool pinched =
        !viewport_.isNull() && std::abs(viewport_["scale"].as<double>() - 1) >= 0.01;
    if (!pinched) {
        // In a frame, the outer size is the top window's, which says nothing of the zoom.
        const double outerWidth = framed_ ? 0 : window()["outerWidth"].as<double>();
        const double outerHeight = framed_ ? 0 : window()["outerHeight"].as<double>();
        zoom_ = gauge_.zoom({ratio, width, height, outerWidth, outerHeight,
                             window()["screen"]["width"].as<double>()});
    }
    // A zoom or a resize, not a scroll, which the visual viewport's events also tell.
    const bool changed = width != lastWidth_ || height != lastHeight_ || ratio != lastRatio_;
    lastWidth_ = width;
    lastHeight_ = height;
    lastRatio_ = ratio;
    bool scrolls = false;
    // What the layout viewport shows, without its scroll bars.
    const double shownWidth = root["clientWidth"].as<double>();
    const double shownHeight = root["clientHeight"].as<double>();
    if (!pinched && !viewport_.isNull() && viewport_["width"].as<double>() > 0 &&
        (viewport_["width"].as<double>() < shownWidth - 0.5 ||
         viewport_["height"].as<double>() < shownHeight - 0.5)) {
        const double seenWidth = viewport_["width"].as<double>();
        const double seenHeight = viewport_["height"].as<double>();
        scale_ = std::min(seenWidth / ui::kClientWidth, seenHeight / ui::kClientHeight);
        setStyle(root, "--vw", px(seenWidth));
        setStyle(root, "--vh", px(seenHeight));
        setStyle(root, "--x", px(viewport_["pageLeft"].as<double>()));
        setStyle(root, "--y", px(viewport_["pageTop"].as<double>()));
        setStyle(root, "--least", "0px");
    } else {
        const double fit = std::min(width / ui::kClientWidth, height / ui::kClientHeight);
        const double floor = fontFloor();
        if (std::abs(zoom_ - 1) < 0.01 && floor <= leastScale()) {
            // The style sheet's own fit.
            for (const char* property : {"--vw", "--vh", "--x", "--y", "--least"}) {
                removeStyle(root, property);
            }
            scale_ = std::max(fit, leastScale());
            // From WCAG's reflow width on, the page scrolls up and down only: where it is too low
            // for the least scale and the scroll bar takes room beside the page, not over it, the
            // window fits the width that is left, a little below the least scale.
            const double across = width - scrollBar_;
            if (scrollBar_ > 0 && width >= kReflowWidth &&
                height < ui::kClientHeight * leastScale() &&
                across < ui::kClientWidth * leastScale()) {
                scale_ = across / ui::kClientWidth;
                setStyle(root, "--vw", px(across));
                setStyle(root, "--least", px(scale_));
            }
        } else {
            scale_ = std::max({fit * zoom_, leastScale(), floor});
            const double drillWidth = ui::kClientWidth * scale_;
            const double drillHeight = ui::kClientHeight * scale_;
            setStyle(root, "--vw", px(drillWidth));
            setStyle(root, "--vh", px(drillHeight));
            setStyle(root, "--x", px(std::max(0.0, (shownWidth - drillWidth) / 2)));
            setStyle(root, "--y", px(std::max(0.0, (shownHeight - drillHeight) / 2)));
            setStyle(root, "--least", "0px");
            scrolls = drillWidth > width + 0.5 || drillHeight > height + 0.5;
        }
    }
    if (scrolls) {
        setAttribute(root, "data-scroll", "");
    } else {
        root.call<void>("removeAttribute", val("data-scroll"));
    }
    if (!(scale_ > 0)) scale_ = 1;
    picture1_->setResolution(ratio * scale_);
    for (TextBox* box : boxes_) box->fit();
    keepCaptionsLegible();
    // A zoom leaves the focused control where the pupil can see it.
    const val focused = document()["activeElement"];
    if (scrolls && changed && !focused.isNull() && root_.call<bool>("contains", focused)) {
        val where = val::object();
        where.set("block", val("nearest"));
        where.set("inline", val("nearest"));
        focused.call<void>("scrollIntoView", where);
    }
}

// The least scale at which every caption shown fits its box at the browser's minimum font size,
// which enlarges any text the page asks smaller: 0 where there is none below the window's own
// sizes. A caption's line is one em high in the drill's faces; its width is measured, per pixel
// of its font, as it is now, reader's text spacing and all.
double Form1Page::fontFloor() {
    minimumFont_ = pixels(window().call<val>("getComputedStyle", probe_)["fontSize"]);
    if (!(minimumFont_ > 1.5)) return 0;
    double floor = 0;
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ui::ControlRow& row = kControls[i];
        const bool lettered = row.kind == ui::Kind::Label || row.kind == ui::Kind::TextBox ||
                              row.kind == ui::Kind::CommandButton;
        val& element = controls_[i]->element();
        if (!lettered || !element.call<bool>("checkVisibility")) continue;
        const ui::Rect box = ui::box(row);
        // Room for a box's edges, in CSS pixels, which do not scale: a button's border, a
        // pixel's rounding elsewhere.
        const double edges = row.kind == ui::Kind::CommandButton ? 6 : 1;
        floor = std::max(floor, (minimumFont_ + edges) / box.height);
        if (row.kind == ui::Kind::TextBox) {
            // The fullwidth digits the box's text is fitted down to, an em each, and the caret.
            floor =
                std::max(floor, (TextBox::kWholeCharacters * minimumFont_ + TextBox::kCaretRoom) /
                                    box.width);
            continue;
        }
        val range = document().call<val>("createRange");
        range.call<void>("selectNodeContents", element);
        const double textWidth = range.call<val>("getBoundingClientRect")["width"].as<double>();
        const double font = pixels(window().call<val>("getComputedStyle", element)["fontSize"]);
        if (textWidth > 0 && font > 0) {
            floor = std::max(floor, (minimumFont_ * textWidth / font + edges) / box.width);
        }
    }
    return floor;
}

// Each caption and box text in a colour with the contrast its size on the screen needs: the
// table's own, but where the window is drawn so small that a red caption on yellow (3.7:1) is no
// longer large text, as the count's 21.75 pt is not below 83 % of the window's size.
void Form1Page::keepCaptionsLegible() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ui::ControlRow& row = kControls[i];
        const bool lettered = row.kind == ui::Kind::Label || row.kind == ui::Kind::TextBox;
        if (!lettered || row.back == ui::kDefault) continue;
        val& element = controls_[i]->element();
        const double font = pixels(window().call<val>("getComputedStyle", element)["fontSize"]);
        const ui::Colour table = ui::textColour(row);
        const ui::Colour shown = legibleText(table, row.back, font, row.font.bold);
        if (shown == table) {
            removeStyle(element, "color");
        } else {
            setStyle(element, "color", cssColour(shown));
        }
    }
}

// A change of the device pixel ratio without a resize, as when the window moves to another
// screen.
void Form1Page::watchResolution() {
    const std::string query =
        "(resolution: " + number(window()["devicePixelRatio"].as<double>()) + "dppx)";
    val options = val::object();
    options.set("once", true);
    window()
        .call<val>("matchMedia", text(query))
        .call<void>("addEventListener", val("change"), listener(ResolutionChange), options);
}

bool Form1Page::handle(Event event, val domEvent) {
    switch (event) {
        case Click: {
            const bool second = secondClick(domEvent);
            clickedLast_ = true;
            controlEvent(event, domEvent, second);
            break;
        }
        case KeyDown:
            clickedLast_ = false;
            controlEvent(event, domEvent, false);
            break;
        case Resize:
            layout();
            break;
        case ResolutionChange:
            layout();
            watchResolution();
            break;
        case DialogOk:
            dialog_.call<void>("close");
            break;
        case DialogKeyDown:
            // A held Enter must not dismiss the message the moment it appears.
            if (domEvent["repeat"].as<bool>()) domEvent.call<void>("preventDefault");
            break;
        case DialogClose:
            return ended_;
        case FrameDrawn:
            // The frame's own work, what assistive technology is told among it, is over once
            // its callbacks are.
            window().call<void>("setTimeout", listener(Leave), 0, val::null());
            break;
        case Leave:
            for (auto& control : controls_) control->leave();
            break;
        case PointerDown:
            secondPress(domEvent);
            break;
        case Input:
            clickedLast_ = false;
            for (TextBox* box : boxes_) {
                if (box->element().equals(domEvent["target"])) box->fit();
            }
            break;
    }
    return false;
}

// A click or a key on whichever control it targets: buttons take both, boxes keys. The second
// click of a double-click does not press a button: young pupils double-click buttons, and the
// second would judge the next question before the pupil has seen it, or land on whatever lay
// under the start button.
void Form1Page::controlEvent(Event event, val& domEvent, bool secondClick) {
    const std::size_t target = ui::rowOf(domEvent["target"]["id"].as<std::string>());
    if (target == kControls.size() || controls_[target]->leaving()) return;
    const ui::Kind kind = kControls[target].kind;
    if (kind == ui::Kind::CommandButton) {
        if (event == Click && !secondClick) driver_.click(target);
        if (event == KeyDown) keyDownOnButton(target, domEvent);
    }
    if (kind == ui::Kind::TextBox && event == KeyDown) keyDownInBox(target, domEvent);
    const auto leaving = [](const std::unique_ptr<Element>& control) { return control->leaving(); };
    if (std::any_of(controls_.begin(), controls_.end(), leaving)) {
        window().call<void>("requestAnimationFrame", listener(FrameDrawn));
    }
    // New captions may need more room at the browser's minimum font size.
    if (minimumFont_ > 1.5) layout();
}

// A click's or a press's detail counts the clicks in a row at one place, as the browser counts a
// double-click; it is the second of a double-click when nothing was typed since the click before
// it (a pupil quick with the keys between two clicks on 判定 makes two presses). The keyboard's
// and assistive technology's clicks count 0.
bool Form1Page::secondClick(const val& event) const {
    return clickedLast_ && event["detail"].as<int>() >= 2;
}

// The second press of a double-click takes no focus: after the first has moved it, as 判定 and
// the start button do, the second would take it to whatever lies under the pointer then (the
// button itself, the window's background, the closing message), and the pupil's next digits
// would go nowhere. In an answer box a double-click selects a word as in any box.
void Form1Page::secondPress(val& event) {
    if (!secondClick(event)) return;
    const val target = event["target"];
    const std::size_t row =
        target["id"].isString() ? ui::rowOf(target["id"].as<std::string>()) : kControls.size();
    if (row < kControls.size() && kControls[row].kind == ui::Kind::TextBox) return;
    event.call<void>("preventDefault");
}

// Enter goes to the logic as code 13 and does nothing else: no form is submitted, and the
// keypress that would follow cannot press the button the focus has just moved to. An Enter
// that commits an input method's composition belongs to the input method.
void Form1Page::keyDownInBox(std::size_t row, val& event) {
    if (event["isComposing"].as<bool>() || event["keyCode"].as<int>() == 229) return;
    if (event["ctrlKey"].as<bool>() || event["altKey"].as<bool>() || event["metaKey"].as<bool>()) {
        return;
    }
    const val key = event["key"];
    std::int16_t code = 0;
    if (key.as<std::string>() == "Enter") {
        event.call<void>("preventDefault");
        code = 13;
    } else if (key["length"].as<int>() == 1) {
        code = static_cast<std::int16_t>(key.call<int>("charCodeAt", 0));
    } else {
        return;
    }
    driver_.keyPress(row, code);
}

// Enter presses a focused button once, as the space bar does: held down it does not repeat.
void Form1Page::keyDownOnButton(std::size_t row, val& event) {
    if (event["key"].as<std::string>() != "Enter") return;
    event.call<void>("preventDefault");
    if (!event["repeat"].as<bool>()) driver_.click(row);
}

void Form1Page::accessibleName(std::size_t row, const std::string& name) {
    setAttribute(controls_[row]->element(), "aria-label", name);
}

void Form1Page::accessibleDescription(std::size_t row, const std::string& description) {
    setAttribute(controls_[row]->element(), "aria-description", description);
}

// Each announcement is a new paragraph, so two alike in a row are still both spoken.
void Form1Page::announce(const std::string& words) {
    val paragraph = createElement("p");
    paragraph.set("textContent", text(words));
    announcer_.call<void>("replaceChildren", paragraph);
}

// While the closing message is up, all but the message is out of a screen reader's reach, so
// the last judgement is told as part of the message.
void Form1Page::messageBox(const std::string& message, const std::string& said) {
    dialog_ = createElement("dialog");
    dialog_.set("id", val("MsgBox"));
    setAttribute(dialog_, "aria-labelledby", "MsgBox-text");
    setAttribute(dialog_, "aria-describedby", "MsgBox-said");
    val paragraph = createElement("p");
    paragraph.set("id", val("MsgBox-text"));
    paragraph.set("textContent", text(message));
    val saidParagraph = createElement("p");
    saidParagraph.set("id", val("MsgBox-said"));
    saidParagraph.set("textContent", text(said));
    setAttribute(saidParagraph, "class", "reader-only");
    dialog_.call<void>("appendChild", saidParagraph);
    val ok = createElement("button");
    setAttribute(ok, "type", "button");
    ok.set("textContent", val("OK"));
    dialog_.call<void>("appendChild", paragraph);
    dialog_.call<void>("appendChild", ok);
    // The button closes the box; so does Escape, as on the desktop, where OK is also Cancel.
    listen(ok, "click", DialogOk);
    listen(ok, "keydown", DialogKeyDown);
    listen(dialog_, "close", DialogClose);
    document()["body"].call<void>("appendChild", dialog_);
    dialog_.call<void>("showModal");
    ok.call<void>("focus");
}

// A page cannot end its own tab: the drill is taken off the page once the message is closed.
void Form1Page::end() { ended_ = true; }

}  // namespace web
