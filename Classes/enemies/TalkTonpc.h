// A plot dialogue between the boss and the hero, over the dimmed battle. Each has a speech box, and the one
// who speaks stands in front. A tap or two seconds bring the next line; after the last, the boss goes on.
#pragma once

#include <string>
#include <vector>

#include "data/BossRecords.h"
#include "data/GameData.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"
#include "ui/Label.h"

namespace lw::game {

class TalkTonpc : public Layer, private GameData {
public:
    static TalkTonpc* create() { return make<TalkTonpc>(); }

    TalkTonpc();

    /// Takes the lines of a dialogue and shows the first.
    void obtainTalkData(const std::string& dialogueId);

private:
    /// All null until its speaker's first line.
    struct SpeechBox {
        RefPtr<Sprite> box;
        RefPtr<Sprite> portrait;
        RefPtr<TextLabel> text;
    };

    void onTouchEnded(const Touch& /*touch*/) override { nextLine(); }
    void nextLine();
    void layoutTalkPage();
    void layoutBossDialogue(const talkContentData& line);
    void layoutRoleDialogue(const talkContentData& line);
    SpeechBox buildBox(Point place, float portraitHeight);
    static void giveFloor(const SpeechBox& speaker, const SpeechBox& listener);

    std::vector<talkContentData> mLines;
    std::size_t mLineIndex = 0;  // of the next to show
    RefPtr<ColorLayer> mDimLayer;
    SpeechBox mBossBox;
    SpeechBox mHeroBox;
};

}  // namespace lw::game
