#include "form1_page.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "accessible_text.h"
#include "command_button.h"
#include "control_table.h"
#include "label.h"
#include "line_control.h"
#include "picture.h"
#include "text_box.h"

namespace web {
namespace {

using ui::kControls;
using ui::kTwipsPerPixel;

constexpr int kWidth = ui::kClientWidthTwips / kTwipsPerPixel;
constexpr int kHeight = ui::kClientHeightTwips / kTwipsPerPixel;
constexpr int kNoRow = -1;

// The faces the page serves, subsets of IPA Gothic under names of their own, then the same
// faces where installed for characters outside the subsets.
std::string family(ui::Face face) {
    if (face == ui::Face::Gothic) return "\"Drill Gothic\", \"IPAGothic\", monospace";
    return "\"Drill PGothic\", \"IPAPGothic\", sans-serif";
}

// Points at 96 dots per inch. Without a font of its own a control takes the dialog font, 9 pt
// of the proportional face.
std::string fontSize(const ui::Font& font) {
    const double points = font.face == ui::Face::WindowDefault ? 9 : font.points;
    return px(static_cast<double>(std::lround(points * 96 / 72)));
}

// Where a control lies: a line places itself, a picture and the canvas take their own size.
std::string place(const ui::ControlRow& row) {
    if (row.kind == ui::Kind::Line) return "";
    const ui::Twips& t = row.twips;
    std::string declarations =
        css("left", px(t.a / kTwipsPerPixel)) + css("top", px(t.b / kTwipsPerPixel));
    if (row.kind == ui::Kind::Picture || row.kind == ui::Kind::Canvas) return declarations;
    return declarations + css("width", px(t.c / kTwipsPerPixel)) +
           css("height", px(t.d / kTwipsPerPixel));
}

std::string paint(const ui::ControlRow& row) {
    std::string declarations;
    if (row.back != ui::kDefault) declarations += css("background-color", cssColour(row.back));
    if (row.kind != ui::Kind::CommandButton) {
        // Text defaults to black, the colour the fixed backgrounds were chosen for.
        declarations += css("color", cssColour(row.fore != ui::kDefault ? row.fore : ui::kBlack));
    }
    if (row.kind == ui::Kind::Label || row.kind == ui::Kind::TextBox ||
        row.kind == ui::Kind::CommandButton) {
        declarations += css("font-family", family(row.font.face)) +
                        css("font-size", fontSize(row.font)) +
                        css("font-weight", row.font.bold ? "700" : "400") +
                        css("text-align", row.align == ui::Align::Right ? "right" : "center");
    }
    return declarations;
}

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

Form1Page::Form1Page(quiz::RandomSource& random) : form1_(*this, random) {
    document().set("title", text(ui::kCaption));
    setStyle(document()["body"], "background-color", cssColour(ui::kBackground));
    build();
    form1_.Form_Load();
    document()["body"].call<void>("appendChild", root_);
    resizeListener_ = listener(Resize);
    window().call<void>("addEventListener", val("resize"), resizeListener_);
    layout();
    watchResolution();
    refreshAccessibility();
    named<CommandButton>("Command1").SetFocus();
}

Form1Page::~Form1Page() {
    window().call<void>("removeEventListener", val("resize"), resizeListener_);
    root_.call<void>("remove");
    if (!dialog_.isNull()) dialog_.call<void>("remove");
}

void Form1Page::build() {
    root_ = createElement("div");
    root_.set("id", val("Form1"));
    addStyle(root_, css("width", px(kWidth)) + css("height", px(kHeight)) +
                        css("background-color", cssColour(ui::kBackground)));

    // The keyboard order: the controls that take the focus, by tab index.
    std::vector<int> tabOrder;
    for (int i = 0; i < static_cast<int>(kControls.size()); ++i) {
        if (kControls[i].tabIndex >= 0) tabOrder.push_back(i);
    }
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](int a, int b) { return kControls[a].tabIndex < kControls[b].tabIndex; });

    for (int i = 0; i < static_cast<int>(kControls.size()); ++i) {
        const ui::ControlRow& row = kControls[i];
        std::unique_ptr<Element> control;
        switch (row.kind) {
            case ui::Kind::TextBox:
                control = std::make_unique<TextBox>();
                setAttribute(control->element(), "aria-label", row.accessibleName);
                break;
            case ui::Kind::CommandButton:
                control = std::make_unique<CommandButton>(row.caption);
                break;
            case ui::Kind::Canvas: {
                auto canvas = std::make_unique<Canvas>(row.twips.c / kTwipsPerPixel,
                                                       row.twips.d / kTwipsPerPixel, row.back);
                picture1_ = canvas.get();
                control = std::move(canvas);
                setAttribute(control->element(), "role", "img");
                setAttribute(control->element(), "aria-label", row.accessibleName);
                break;
            }
            case ui::Kind::Picture:
                control = std::make_unique<Picture>(row.caption, row.accessibleName);
                break;
            case ui::Kind::Label: {
                auto label = std::make_unique<Label>();
                label->Caption(std::string(row.caption));
                control = std::move(label);
                setAttribute(control->element(), "class", "label");
                break;
            }
            case ui::Kind::Line:
                control = std::make_unique<LineControl>(row.twips.a / kTwipsPerPixel,
                                                        row.twips.c / kTwipsPerPixel,
                                                        row.twips.b / kTwipsPerPixel);
                break;
        }
        val& element = control->element();
        element.set("id", text(row.name));
        // Higher in the table lies in front; the windowed five head the table.
        addStyle(element, place(row) + paint(row) +
                              css("z-index",
                                  std::to_string(kControls.size() - static_cast<std::size_t>(i))));
        if (!row.readAloud) setAttribute(element, "aria-hidden", "true");
        const auto tab = std::find(tabOrder.begin(), tabOrder.end(), i);
        if (tab != tabOrder.end()) {
            element.set("tabIndex", static_cast<int>(tab - tabOrder.begin()) + 1);
        }
        control->show(row.visible);
        controls_[static_cast<std::size_t>(i)] = std::move(control);
    }

    // Labels whose meaning the page names itself: the verdict mark and the hint.
    for (const char* name : {"Label8", "Label9"}) {
        setAttribute(named<Element>(name).element(), "role", "img");
    }

    announcer_ = createElement("div");
    announcer_.set("id", val("announcer"));
    setAttribute(announcer_, "class", "reader-only");
    setAttribute(announcer_, "role", "status");
    setAttribute(announcer_, "aria-live", "polite");
    setAttribute(announcer_, "aria-atomic", "true");
    root_.call<void>("appendChild", announcer_);

    // In the document, the controls follow the screen from top to bottom and left to right,
    // the order in which a screen reader reads them.
    std::vector<int> reading(kControls.size());
    for (int i = 0; i < static_cast<int>(reading.size()); ++i) reading[i] = i;
    std::stable_sort(reading.begin(), reading.end(), [](int a, int b) {
        const ui::Twips& ta = kControls[a].twips;
        const ui::Twips& tb = kControls[b].twips;
        return ta.b != tb.b ? ta.b < tb.b : ta.a < tb.a;
    });
    for (int i : reading) {
        root_.call<void>("insertBefore", controls_[static_cast<std::size_t>(i)]->element(),
                         announcer_);
    }

    // One listener of each kind for the whole window; handle() tells the controls apart.
    listen(root_, "click", Click);
    listen(root_, "keydown", KeyDown);
}

// The fixed box, scaled as a whole to fit the viewport and centred in it; the canvas's backing
// store follows the pixels that the screen then gives it.
void Form1Page::layout() {
    const double width = window()["innerWidth"].as<double>();
    const double height = window()["innerHeight"].as<double>();
    const double ratio = window()["devicePixelRatio"].as<double>();
    scale_ = std::min(width / kWidth, height / kHeight);
    if (!(scale_ > 0)) scale_ = 1;
    const auto onDevicePixels = [ratio](double x) { return std::round(x * ratio) / ratio; };
    setStyle(root_, "transform", "scale(" + number(scale_) + ")");
    setStyle(root_, "left", px(onDevicePixels(std::max(0.0, (width - kWidth * scale_) / 2))));
    setStyle(root_, "top", px(onDevicePixels(std::max(0.0, (height - kHeight * scale_) / 2))));
    setStyle(document()["documentElement"], "--scale", number(scale_));
    picture1_->setResolution(ratio * scale_);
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
        case Click:
        case KeyDown:
            controlEvent(event, domEvent);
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
    }
    return false;
}

// A click or a key on whichever control it targets: buttons take both, boxes keys.
void Form1Page::controlEvent(Event event, val& domEvent) {
    const int target = row(domEvent["target"]["id"].as<std::string>());
    if (target == kNoRow) return;
    const ui::Kind kind = kControls[static_cast<std::size_t>(target)].kind;
    if (kind == ui::Kind::CommandButton) {
        if (event == Click) click(target);
        if (event == KeyDown) keyDownOnButton(target, domEvent);
    }
    if (kind == ui::Kind::TextBox && event == KeyDown) keyDownInBox(target, domEvent);
}

// Enter goes to the logic as code 13 and does nothing else: no form is submitted, and the
// keypress that would follow cannot press the button the focus has just moved to. An Enter
// that commits an input method's composition belongs to the input method.
void Form1Page::keyDownInBox(int row, val& event) {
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
    if (kControls[static_cast<std::size_t>(row)].name == "Text1") {
        deliver([this, code] { form1_.Text1_KeyPress(code); });
    } else {
        deliver([this, code] { form1_.Text2_KeyPress(code); });
    }
}

// Enter presses a focused button once, as the space bar does: held down it does not repeat.
void Form1Page::keyDownOnButton(int row, val& event) {
    if (event["key"].as<std::string>() != "Enter") return;
    event.call<void>("preventDefault");
    if (!event["repeat"].as<bool>()) click(row);
}

// A press of a button, then what it changed spoken to those who cannot see it.
void Form1Page::click(int row) {
    if (kControls[static_cast<std::size_t>(row)].name == "Command1") {
        deliver([this] { form1_.Command1_Click(); });
        announce(ui::questionAnnouncement(form1_, {Text2().Text(), Text1().Text()}));
        return;
    }
    const std::int16_t clearsBefore = form1_.clears();
    deliver([this] { form1_.Command2_Click(); });
    announce(
        ui::judgementAnnouncement(form1_, clearsBefore, {Text2().Text(), Text1().Text()}, ended_));
}

template <typename Handler>
void Form1Page::deliver(Handler handler) {
    handler();
    refreshAccessibility();
}

void Form1Page::refreshAccessibility() {
    setAttribute(named<Element>("Label8").element(), "aria-label",
                 ui::verdictName(form1_.verdict()));
    if (form1_.questionNo() == 0) return;
    setAttribute(named<Element>("Label9").element(), "aria-label", ui::hintName(form1_.angle()));
    setAttribute(picture1_->element(), "aria-description", ui::figureDescription(form1_.angle()));
}

// Each announcement is a new paragraph, so two alike in a row are still both spoken. While the
// closing message is up, all but the message is out of a screen reader's reach, so the last
// judgement is told as part of the message.
void Form1Page::announce(const std::string& words) {
    if (!dialog_.isNull()) {
        dialogSaid_.set("textContent", text(words));
        return;
    }
    val paragraph = createElement("p");
    paragraph.set("textContent", text(words));
    announcer_.call<void>("replaceChildren", paragraph);
}

void Form1Page::MsgBox(const std::string& message) {
    dialog_ = createElement("dialog");
    dialog_.set("id", val("MsgBox"));
    setAttribute(dialog_, "aria-labelledby", "MsgBox-text");
    setAttribute(dialog_, "aria-describedby", "MsgBox-said");
    val paragraph = createElement("p");
    paragraph.set("id", val("MsgBox-text"));
    paragraph.set("textContent", text(message));
    dialogSaid_ = createElement("p");
    dialogSaid_.set("id", val("MsgBox-said"));
    setAttribute(dialogSaid_, "class", "reader-only");
    dialog_.call<void>("appendChild", dialogSaid_);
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

void Form1Page::End() { ended_ = true; }

int Form1Page::row(std::string_view name) const {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (kControls[i].name == name) return static_cast<int>(i);
    }
    return kNoRow;
}

template <typename T>
T& Form1Page::named(std::string_view name) const {
    return static_cast<T&>(*controls_[static_cast<std::size_t>(row(name))]);
}

quiz::CommandButton& Form1Page::Command1() { return named<CommandButton>("Command1"); }
quiz::CommandButton& Form1Page::Command2() { return named<CommandButton>("Command2"); }
quiz::TextBox& Form1Page::Text1() { return named<TextBox>("Text1"); }
quiz::TextBox& Form1Page::Text2() { return named<TextBox>("Text2"); }
quiz::LineControl& Form1Page::Line1() { return named<LineControl>("Line1"); }
quiz::LineControl& Form1Page::Line2() { return named<LineControl>("Line2"); }
quiz::Label& Form1Page::Label2() { return named<Label>("Label2"); }
quiz::Label& Form1Page::Label4() { return named<Label>("Label4"); }
quiz::Label& Form1Page::Label5() { return named<Label>("Label5"); }
quiz::Label& Form1Page::Label6() { return named<Label>("Label6"); }
quiz::Label& Form1Page::Label7() { return named<Label>("Label7"); }
quiz::Label& Form1Page::Label8() { return named<Label>("Label8"); }
quiz::Label& Form1Page::Label9() { return named<Label>("Label9"); }
quiz::Label& Form1Page::Label10() { return named<Label>("Label10"); }
quiz::Label& Form1Page::Label11() { return named<Label>("Label11"); }
quiz::Label& Form1Page::Label12() { return named<Label>("Label12"); }
quiz::Canvas& Form1Page::Picture1() { return *picture1_; }

}  // namespace web
