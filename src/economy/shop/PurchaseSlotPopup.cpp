/*
 * Fills and shows the popup that offers a slot or a skill charge. Init or InitSkills takes the
 * price from Globals and the texts from the labels, AddButtonClickEvent sets what the buy button
 * does, and Show makes the popup visible. The popup itself buys nothing: the purchase lies wholly
 * in the stored action.
 */
#include "PurchaseSlotPopup.h"

#include "Globals.h"
#include "Localizer.h"
#include "Log.h"
#include "Main.h"
#include "Node.h"
#include "Shop.h"
#include "SoundManager.h"

namespace {

using engine::label;

// Fills "%1", "%2", ... where the text has them; a language may leave one out.
QString fill(QString text, std::initializer_list<QString> values)
{
    // The marks count from one in the order of the values: "Slot %1 of %2" with "3" and "5"
    // becomes "Slot 3 of 5". A mark that appears twice is filled twice, and a missing one is
    // skipped.
    int n = 1;
    for (const QString& value : values)
        text.replace(QStringLiteral("%") + QString::number(n++), value);
    return text;
}

QString highlighted(const QString& text)
{
    return QStringLiteral("<color=#00ff00ff>") + text + QStringLiteral("</color>");
}

} // namespace

void PurchaseSlotPopup::onCreate()
{
    // The action is looked up at the click, not when connecting, so it can be set or replaced
    // later. Without one the click does nothing, and the popup stays open unless the action hides
    // it.
    connect(purchaseButton, &engine::Pressable::clicked, this, [this] {
        if (action_) action_();
    });
    connect(closeButton, &engine::Pressable::clicked, this, &PurchaseSlotPopup::Hide);
}

// The file name follows the lower-case kind: Loot gives "shop/slot-loot.svg".
QString PurchaseSlotPopup::imageOf(SlotType type)
{
    return QStringLiteral("shop/slot-%1.svg").arg(QString::fromStdString(slotKindKey(type)));
}

PurchaseSlotPopup::Texts PurchaseSlotPopup::textsOf(SlotType type, int slotId, const SlotPopupValues& values)
{
    const QString kind = QString::fromStdString(slotKindKey(type));
    const QString number = QString::number(slotId);
    const QString value = QString::fromStdString(values.highlightedTextInBonus2);
    Texts texts;
    texts.title = label(QStringLiteral("shop.slot.%1.title").arg(kind));
    texts.bonus = fill(label(QStringLiteral("shop.slot.%1.bonus").arg(kind)), {value});
    // The description gets the number and value highlighted, while the bonus line above takes the
    // value plain.
    texts.description =
        fill(label(QStringLiteral("shop.slot.%1.text").arg(kind)), {highlighted(number), highlighted(value)});
    return texts;
}

// Only fills the popup; Show opens it. The signal comes last so that the view reads texts, price
// and image of the same slot.
void PurchaseSlotPopup::Init(int slotId, SlotType type, const std::string&)
{
    engine::Log::info("Show popup " + std::string(slotTypeName(type)));
    SlotPopupValues values = Globals::GetSlotPopupValues(slotId, type, "");
    Texts texts = textsOf(type, slotId, values);
    title_ = texts.title;
    bonus_ = texts.bonus;
    description_ = texts.description;
    price_ = values.price;
    image_ = imageOf(type);
    Q_EMIT changed();
}

void PurchaseSlotPopup::InitSkills(int slotId, const std::string& title, const std::string& heroName,
                                   const std::string& skill)
{
    engine::Log::info("Show skills popup");
    SlotPopupValues values = Globals::GetSlotPopupValues(slotId, SlotType::Skills, title);
    const QString skillName = label(QString::fromStdString(skill));
    // The hero by the name the labels give him in the player's language, where they have one.
    const QString heroKey = QString::fromStdString("heroes." + heroName + ".name").toLower();
    // A label that comes back equal to its key counts as missing, and the raw hero name is shown.
    // The key is lower-cased: "Knight" is looked up as "heroes.knight.name".
    const QString shownHero = label(heroKey) != heroKey ? label(heroKey) : QString::fromStdString(heroName);
    title_ = skillName;
    bonus_ = label(QStringLiteral("shop.slot.skills.bonus"));
    description_ = fill(label(QStringLiteral("shop.slot.skills.text")),
                        {highlighted(QString::number(slotId)), shownHero, skillName});
    price_ = values.price;
    image_ = imageOf(SlotType::Skills);
    Q_EMIT changed();
}

void PurchaseSlotPopup::AddButtonClickEvent(std::function<void()> action)
{
    action_ = std::move(action);
}

// Measured by the gems not held for purchases still on their way, the same figure beginGemPurchase
// checks. A price equal to it is affordable.
bool PurchaseSlotPopup::affordable() const
{
    return Shop::gemsAtHand() >= price_;
}

void PurchaseSlotPopup::Show()
{
    engine::Node::setActive(node(), true);
    SoundManager::PlaySound(SoundType::Popup);
    // The gems may have changed since Init, so affordable is read again on opening.
    Q_EMIT changed();
}

void PurchaseSlotPopup::Hide()
{
    engine::Node::setActive(node(), false);
}

#include "moc_PurchaseSlotPopup.cpp"
