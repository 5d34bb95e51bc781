/*
 * Plays a dialogue line by line and then gives control back to the boss. A timer and a tap both
 * lead to nextLine, which shows the line at the shared index or, past the last, ends the dialogue
 * and removes the layer. Each speaker's box is built once and then refilled, and every new line
 * settles again which box is large and in front.
 */
#include "enemies/TalkTonpc.h"

#include "battle/GameLayer.h"
#include "core/Log.h"
#include "data/Globals.h"
#include "enemies/Boss.h"
#include "shell/Animations.h"

namespace lw::game {

namespace {

constexpr float kLineSeconds = 2;
constexpr int kOpponentSpeaks = 1;

constexpr int kDimAlpha = 100;
constexpr float kDimScale = 1.25f;
constexpr float kSpeakerScale = 0.8f;  // undoes the dim layer's
// Within the dim layer the speaker comes out at 0.8 * 1.25 = 1, its full size, and the listener at
// 0.5 * 1.25 = 0.625.
constexpr float kListenerScale = 0.5f;
constexpr int kSpeakerZOrder = 10;
constexpr int kListenerZOrder = -10;

// Where the boxes stand, as fractions of the window, and how high in them the portraits' feet.
constexpr Point kBossPlace{1.5f / 4, 1.8f / 3};
constexpr Point kHeroPlace{1.7f / 3, 1.2f / 3};
constexpr float kBossPortraitHeight = 165;
constexpr float kHeroPortraitHeight = 170;

// Within a box.
constexpr Rect kTextArea{65, 40, 345, 110};
constexpr float kFontSize = 25;
constexpr Color kInk{255, 0, 0};
constexpr Point kCursorFromRight{-40, 70};

/// In the order of the heroes' numbers.
constexpr const char* kHeroPortraits[] = {"level11.png", "level12.png", "level14.png", "level15.png",
                                          "level13.png"};

std::string pictureFile(const std::string& name) {
    return "Published-iOS/LevelModeUI/" + name;
}

}  // namespace

TalkTonpc::TalkTonpc() : mDimLayer(ColorLayer::create(kBlack, kDimAlpha)) {
    mDimLayer->setScale(kDimScale);
    addChild(mDimLayer);
    enableTouch();
}

void TalkTonpc::obtainTalkData(const std::string& dialogueId) {
    mLines = rowsOf(gamelayer->mTalkContentDataVector, dialogueId);
    if (!mLines.empty()) layoutTalkPage();
    // Runs even when no lines were found: nextLine then ends the dialogue after two seconds, so
    // the boss is not left waiting.
    schedule(&TalkTonpc::nextLine, kLineSeconds);
}

void TalkTonpc::nextLine() {
    // Restarting the timer gives each line its full two seconds. Otherwise a tap at 1.9 seconds
    // would bring a line that vanishes 0.1 seconds later.
    unschedule(&TalkTonpc::nextLine);
    if (mLineIndex < mLines.size()) {
        layoutTalkPage();
        schedule(&TalkTonpc::nextLine, kLineSeconds);
        return;
    }
    // The boss is told first, and the removal comes last because it may release this layer. Three
    // lines without a tap end after 6 seconds.
    if (mBoss) mBoss->talkEnd();
    removeFromParent();
}

void TalkTonpc::layoutTalkPage() {
    // The index must be below the number of lines, which both callers check. It moves on here, so
    // it already points to the next line while this one is shown.
    const talkContentData& line = mLines[mLineIndex++];
    // In a line, dialogueId tells who speaks: 1 is the boss, and any other value the hero.
    if (line.dialogueId == kOpponentSpeaks) {
        layoutBossDialogue(line);
    } else {
        layoutRoleDialogue(line);
    }
}

void TalkTonpc::layoutBossDialogue(const talkContentData& line) {
    if (!mBossBox.box) {
        mBossBox = buildBox(kBossPlace, kBossPortraitHeight);
        mBossBox.box->setFlipX(true);
    }
    mBossBox.portrait->setFrame(SpriteFrame::ofFile(pictureFile(line.rolePic)));
    mBossBox.text->setText(formatted("%s:%s", line.roleName, line.content));
    giveFloor(mBossBox, mHeroBox);
}

/// The line suits any hero: the chosen one speaks it.
void TalkTonpc::layoutRoleDialogue(const talkContentData& line) {
    if (!mHeroBox.box) mHeroBox = buildBox(kHeroPlace, kHeroPortraitHeight);
    // The hero's index must stay within the table, so a further hero needs a portrait there too.
    mHeroBox.portrait->setFrame(kHeroPortraits[indexOf(chosenHero())]);
    mHeroBox.text->setText(formatted("%s:%s", nameOf(chosenHero()), line.content));
    giveFloor(mHeroBox, mBossBox);
}

TalkTonpc::SpeechBox TalkTonpc::buildBox(Point place, float portraitHeight) {
    Sprite* box = Sprite::create(pictureFile("chat_box.png"));
    box->setPosition({winSize.width * place.x, winSize.height * place.y});
    mDimLayer->addChild(box);
    // The children are placed in the box's own unscaled points: in a box 460 wide the portrait
    // stands at 230 and the cursor at 420. They shrink and grow with the box.
    const float width = box->contentSize().width;

    Sprite* portrait = Sprite::create();
    portrait->setAnchor({0.5f, 0});
    portrait->setPosition({width / 2, portraitHeight});
    // The negative order draws the portrait behind its box.
    box->addChild(portrait, -1);

    TextLabel* text = TextLabel::create("", "Verdana-Bold", kFontSize);
    text->setDimensions(kTextArea.size());
    text->setAlignment(Alignment::Left);
    text->setColor(kInk);
    text->setAnchor({0, 0});
    text->setPosition({kTextArea.x, kTextArea.y});
    box->addChild(text);

    Sprite* cursor = Sprite::create(pictureFile("EndConversation_cursor.png"));
    cursor->setPosition(Point{width, 0} + kCursorFromRight);
    cursor->runAction(bobForever(0.2f, {0, 5}));
    box->addChild(cursor);
    return {box, portrait, text};
}

void TalkTonpc::giveFloor(const SpeechBox& speaker, const SpeechBox& listener) {
    speaker.box->setScale(kSpeakerScale);
    // Until the other has spoken there is no second box, and the order of drawing does not matter
    // yet.
    if (!listener.box) return;
    speaker.box->setZOrder(kSpeakerZOrder);
    listener.box->setScale(kListenerScale);
    listener.box->setZOrder(kListenerZOrder);
}

}  // namespace lw::game
