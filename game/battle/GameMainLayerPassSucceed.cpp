// The HUD's level-passed animation.
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NodeSearch.h"
#include "game/battle/BattleAssets.h"
#include "game/battle/GameMainLayer.h"

using namespace engine;

namespace {

// x is the offset from the middle of the group, and name is what the picture's node is called in
// the scene.
struct Word {
    int picture;  // of battleassets::kPassWord
    float x;
    const char* name;
};
// In the order they light up.
const Word kWords[] = {
    {4, -250, "yuanNode"},
    {3, -100, "zhenNode"},
    {1, 50, "chenNode"},
    {2, 200, "gongNode"},
};
// Used by both strokes and by the final slide. The first stroke runs from x -300 to 300, the
// second from 250 to -350, and the group itself moves 600 to the right.
constexpr float kStrokeTravel = 600.f;

// Starts fully transparent, so that the caller's FadeIn brings it up. Returns null, with nothing
// added to the parent, when the picture cannot be made.
Sprite* addHiddenPicture(Node* parent, const std::string& file, const Vec2& position) {
    Sprite* picture = Sprite::create(file);
    if (!picture) return nullptr;
    picture->setPosition(position);
    picture->setOpacity(0);
    parent->addChild(picture);
    return picture;
}

}  // namespace

// All the sequences start together and are matched only by their durations. The pictures start at
// 0.1, 0.2, 0.3 and 0.4 s, the strokes cross from 0.6 to 1.1 s and are gone at 1.3 s, and the
// group leaves at 1.8 s. Changing one duration means checking the others.
void GameMainLayer::playPassSucceed() {
    const Size win = Director::getInstance()->getWinSize();
    Node* group = Node::create();
    group->setPosition(Vec2(win.width * 0.55f, win.height * 0.82f));
    // Named like the layout's node, so that the group slides away at the end.
    group->setName(kPassSucceedNode);
    addChild(group, 1000);

    float delay = 0.1f;
    for (const Word& word : kWords) {
        Sprite* picture = addHiddenPicture(group, battleassets::kPassWord.at(word.picture), Vec2(word.x, 0));
        if (!picture) continue;
        picture->setName(word.name);
        picture->setScale(1.4f);
        picture->runAction(Sequence::create(DelayTime::create(delay),
                                            CallFuncN::create([this](Node* node) { callFuncGuang1(node); }),
                                            Spawn::create(FadeIn::create(0.2f), ScaleTo::create(0.2f, 1.f))));
        // Grows only for a picture that was made, so a missing one leaves no pause in the rhythm.
        delay += 0.1f;
    }

    if (Sprite* first = addHiddenPicture(group, battleassets::kPassStroke.name(), Vec2(-300, 55))) {
        first->setScaleX(1.5f);
        first->runAction(Sequence::create(FadeIn::create(0.6f), MoveBy::create(0.5f, Vec2(kStrokeTravel, 0)),
                                          FadeOut::create(0.2f)));
    }
    if (Sprite* second = addHiddenPicture(group, battleassets::kPassStroke.name(), Vec2(250, -55))) {
        second->setScaleX(1.5f);
        // This stroke also carries the end of the animation: 0.6 + 0.5 + 0.2 + 0.5 = 1.8 s after
        // the start it calls callFuncNodeMove.
        second->runAction(Sequence::create(
            FadeIn::create(0.6f), MoveBy::create(0.5f, Vec2(-kStrokeTravel, 0)), FadeOut::create(0.2f),
            DelayTime::create(0.5f), CallFunc::create([this] { callFuncNodeMove(); })));
    }
}

void GameMainLayer::callFuncGuang1(Node* picture) {
    Sprite* glow = Sprite::create(battleassets::kPassGlow.name());
    if (!glow) return;
    const Size size = picture->getContentSize();
    glow->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    glow->setScale(1.5f);
    picture->addChild(glow);
    // Two flashes in 0.74 s. The glow first shrinks and fades, returns to full size while
    // invisible, then lights up again for a tenth of a second. It stays on the picture afterwards,
    // fully transparent.
    glow->runAction(Sequence::create(Spawn::create(FadeOut::create(0.3f), ScaleTo::create(0.3f, 0.7f)),
                                     ScaleTo::create(0.01f, 1.5f), DelayTime::create(0.3f),
                                     FadeIn::create(0.01f), DelayTime::create(0.1f), FadeOut::create(0.02f)));
}

void GameMainLayer::callFuncNodeMove() {
    Node* node = ui::findNodeByName(this, kPassSucceedNode);
    if (!node) return;
    // The move outlasts the fade by 0.1 s, so the group is still sliding when the fade ends.
    node->runAction(Spawn::create(MoveBy::create(0.8f, Vec2(kStrokeTravel, 0)), FadeOut::create(0.7f)));
}
