/*
 * Takes a typed name down one of two paths. The tutorial's entry hands it over at once and for
 * free, while a rename holds its price, asks the service to take the gems, and changes the name
 * only in the success reply. Until a reply comes, paying_ blocks both a second payment and closing
 * the popup.
 */
#include "EnterNamePopup.h"

#include "Globals.h"
#include "InGameTutorial.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "Node.h"
#include "Options.h"
#include "PopupScript.h"
#include "Shop.h"
#include "SoundManager.h"

#include <QtCore/QPointer>

// Filters before it cuts, so a dropped character uses up none of the length: 24 letters with a tab
// among them keep all 24.
QString EnterNamePopup::plainName(const QString& typed)
{
    QString name;
    for (QChar c : typed)
        if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format) name += c;
    return name.left(maxNameLength);
}

void EnterNamePopup::onCreate()
{
    connect(confirmButton, &engine::Pressable::clicked, this, &EnterNamePopup::ApplyNewName);
    // The opening battle's entry closes only with a name: the opening waits for it.
    if (!tutorialEntry) {
        connect(closeButton, &engine::Pressable::clicked, this, &EnterNamePopup::Dismiss);
        connect(dark, &engine::Pressable::clicked, this, &EnterNamePopup::Dismiss);
    }
    inputField->setProperty("maximumLength", maxNameLength);
    // The field is known here only as a QQuickItem, so its signal is connected by name, which
    // needs the handler to be a slot.
    if (tutorialEntry) connect(inputField, SIGNAL(accepted()), this, SLOT(finishTutorialEntry()));
}

void EnterNamePopup::finishTutorialEntry()
{
    const QString typed = plainName(inputField->property("text").toString());
    if (typed.trimmed().isEmpty()) return;
    InGameTutorial::ApplyName(typed.toStdString());
}

void EnterNamePopup::onEnable()
{
    SoundManager::PlaySound(SoundType::Popup);
    inputField->setProperty("text", QString());
    setAffordable(tutorialEntry || Main::gem() >= renamePrice);
    // Gems heard before they are stored, with what they grow by.
    if (!tutorialEntry)
        Globals::Events::OnGemsChange.connect(
            listener_, [this](double change) { setAffordable(Main::gem() + change >= renamePrice); });
}

void EnterNamePopup::onDisable()
{
    // onEnable connects anew each time; without this the popup would go on hearing gem changes
    // while hidden.
    listener_.reset();
}

void EnterNamePopup::setAffordable(bool affordable)
{
    if (affordable == affordable_) return;
    affordable_ = affordable;
    Q_EMIT affordableChanged();
}

void EnterNamePopup::ApplyNewName()
{
    if (tutorialEntry) {
        finishTutorialEntry();
        return;
    }
    if (paying_) return;
    if (Shop::gemsAtHand() < renamePrice) {
        if (PopupScript* popups = PopupScript::instance())
            popups->ShowInfoPopup(QStringLiteral("heroes.not_enough_gems"),
                                  QStringLiteral("heroes.not_enough_gems.text"));
        return;
    }
    const std::string name = plainName(inputField->property("text").toString()).toStdString();
    paying_ = true;
    confirmButton->setInteractable(false);
    QPointer<EnterNamePopup> self(this);
    // Sets the price aside while the reply is out. Both callbacks carry this hold and release it
    // first, even if the popup is gone by then.
    const HeldBalances::Held held = Shop::holdGems(renamePrice);
    NetworkHelper::GemsDecrease(
        renamePrice,
        [self, name, held] {
            Shop::releaseGems(held);
            Main::setGem(Main::gem() - renamePrice);
            InGameTutorial::setPlayerName(name);
            Options::NameChanged(InGameTutorial::playerName());
            // The steps above belong to the account and must happen without the popup too; the
            // rest touches the popup itself.
            if (!self) return;
            self->setAffordable(Main::gem() >= renamePrice);
            // Cleared before Dismiss, which does nothing while a payment is out.
            self->paying_ = false;
            self->confirmButton->setInteractable(true);
            self->Dismiss();
        },
        [self, held](const std::string&) {
            // The popup stays open with the name as typed, and nothing is taken.
            Shop::releaseGems(held);
            if (!self) return;
            self->paying_ = false;
            self->confirmButton->setInteractable(true);
        });
}

void EnterNamePopup::Dismiss()
{
    if (paying_) return;
    SoundManager::PlaySound(SoundType::ClosePopup);
    engine::Node::setActive(node(), false);
}
