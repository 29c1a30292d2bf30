/*
 * Draws one board tile and keeps up to three named holders on it: own face, other player's face
 * and goods. addFace replaces the holder of its kind and stores the record; the remove methods
 * find holders by name, so the names in kNames and in the header's getters must agree. An other
 * face also brings the marker "weapon", which the board shows or hides.
 */
#include "app/events/boards/ExplorationStone.h"

#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/ui/UIButton.h"

ExplorationStone::ExplorationStone(int x, int y, TapCallback onTap) : m_x(x), m_y(y), m_onTap(std::move(onTap)) {}

void ExplorationStone::init()
{
    engine::Node::init();
    setContentSize({kSize, kSize});
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(false);
    auto stone = engine::Sprite::create("uiHome/stone.png", {kSize, kSize});
    stone->setPosition(kSize / 2, kSize / 2);
    addChild(stone, 0);
}

std::shared_ptr<engine::Node> ExplorationStone::drawnFace(const Json& record)
{
    const Json& face = has(record, "face") ? field(record, "face") : record;
    auto drawn = display::createFace(face);
    drawn->setAnchorPoint({0.5f, 0.5f});
    drawn->setIgnoreAnchorPointForPosition(false);
    drawn->setScale(kFaceScale);
    return drawn;
}

void ExplorationStone::addFace(const Json& record, int kind)
{
    static constexpr const char* kNames[]{"", "face", "otherFace", "goods"};
    // An unknown kind counts as the own face, which keeps the index into kNames between 1 and 3.
    if (kind < kOwn || kind > kGoods)
        kind = kOwn;
    // Taking the old holder off first leaves one per kind. For the other face this removes its
    // marker too, so the one added below has no double.
    removeNamed(kNames[kind]);
    auto face = drawnFace(record);
    const auto drawnSize = face->getContentSize();
    UIButtonOptions options;
    options.scaleAble = 0;
    auto holder = engine::Node::create<engine::Node>();
    holder->setContentSize({kSize, kSize});
    face->setPosition(kSize / 2, kSize / 2);
    holder->addChild(face, 0);
    auto button = UIButton::newButtonWithNode(engine::Node::create<engine::Node>(), [this](UIButton&) {
        if (m_onTap)
            m_onTap(*this);
    }, options);
    // The touch area follows the scaled face: a face 96 wide gives a button 78 wide.
    button->setContentSize({drawnSize.width * kFaceScale, drawnSize.height * kFaceScale});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(kSize / 2, kSize / 2);
    button->setName("tapButton");
    holder->addChild(button, 1);
    holder->setName(kNames[kind]);
    addChild(holder, kind == kGoods ? 1 : 2);
    // Set for goods as well, so data() follows the latest addFace of whatever kind; of the remove
    // methods, removeAll alone clears it.
    m_data = record;
    if (kind == kOwn)
        m_faceData = record;
    if (kind == kOther) {
        m_otherFaceData = record;
        auto marker = engine::Sprite::create("uiHome/tip_tz.png", {30, 30});
        marker->setAnchorPoint({1, 1});
        marker->setPosition(kSize - kMarkerInset, kSize - kMarkerInset);
        marker->setName("weapon");
        // Starts hidden; the board turns it on through check9Role when the own face stands next to
        // this tile.
        marker->setVisible(false);
        addChild(marker, 3);
    }
}

void ExplorationStone::removeNamed(const char* name)
{
    if (auto* node = getChildByName(name))
        node->removeFromParent();
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    if (std::string(name) == "otherFace")
        removeNamed("weapon");
}

void ExplorationStone::removeGoods()
{
    removeNamed("goods");
}

void ExplorationStone::removeFace()
{
    removeNamed("face");
    m_faceData = Json();
}

void ExplorationStone::removeOtherFace()
{
    removeNamed("otherFace");
    m_otherFaceData = Json();
}

void ExplorationStone::removeAll()
{
    removeGoods();
    removeFace();
    removeOtherFace();
    m_data = Json();
}

bool ExplorationStone::markerShown() const
{
    const auto* marker = getWeapon();
    return marker && marker->isVisible();
}
