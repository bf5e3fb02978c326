// SPDX-License-Identifier: MIT
#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "ui/core/Component.h"
#include "ui/core/Events.h"
#include "ui/core/SysUtils.h"

#include "GuiTest.h"

#include <utility>

namespace {

// Counts its living instances in the caller's variable, which must outlive them all. The count
// shows whether an owner has deleted its components.
class TCounted : public TComponent {
public:
    TCounted(TComponent* owner, int& alive)
        : TComponent(owner)
        , alive_(alive)
    {
        ++alive_;
    }
    ~TCounted() override { --alive_; }

private:
    int& alive_;
};

TEST(Component, TheOwnerFreesWhatItOwnsAndFindsItByName)
{
    int alive = 0;
    {
        // Stands on the stack in a block of its own, so that its destructor has run before the
        // last count is checked.
        TCounted owner(nullptr, alive);
        auto* first = new TCounted(&owner, alive);
        first->SetName("Shape1");
        auto* inner = new TCounted(first, alive);
        inner->SetName("Inner");
        auto* second = new TCounted(&owner, alive);
        second->SetName("Shape2");
        // The owner, first, inner and second.
        EXPECT_EQ(alive, 4);
        EXPECT_EQ(owner.FindComponent("Shape2"), second);
        EXPECT_EQ(owner.FindComponent("shape1"), first);
        // Inner belongs to first, and the lookup covers only what the owner itself owns, not the
        // components of its components.
        EXPECT_EQ(owner.FindComponent("Inner"), nullptr);
        EXPECT_EQ(owner.FindComponent("Shape3"), nullptr);

        // A component deleted by hand must leave its owner's list, or the owner would delete it
        // again at the end of the block. The count of 1 left is first; inner is not counted.
        delete second;
        EXPECT_EQ(owner.ComponentCount(), 1);
        EXPECT_EQ(owner.FindComponent("Shape2"), nullptr);
    }
    EXPECT_EQ(alive, 0);
}

// The lookup follows renames and removals and ignores case beyond ASCII; of two
// components of one name it finds the one made first.
TEST(Component, FindsByTheNameNowHeldAndTheFirstMadeOfTwo)
{
    TComponent owner(nullptr);
    auto* first = new TComponent(&owner);
    first->SetName("Button1");
    auto* second = new TComponent(&owner);
    second->SetName("Button2");

    // The rename must drop the old name from the lookup as well as enter the new one. The Ä then
    // tests the folding of case outside ASCII.
    first->SetName("Button_Ändern");
    EXPECT_EQ(owner.FindComponent("Button1"), nullptr);
    EXPECT_EQ(owner.FindComponent("BUTTON_ÄNDERN"), first);

    // Now both hold one name but for its case. Second is hidden behind first until first is
    // deleted, and must then be found without being named again.
    second->SetName("button_ändern");
    EXPECT_EQ(owner.FindComponent("Button2"), nullptr);
    EXPECT_EQ(owner.FindComponent("Button_Ändern"), first);
    delete first;
    EXPECT_EQ(owner.FindComponent("Button_Ändern"), second);

    // No name is no name to find it by.
    new TComponent(&owner);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
}

// A typed lookup that fails names what it looked for, and the kind of the component
// of that name where there is one.
TEST(Component, TypedLookupNamesWhatIsMissingOrTheKindFound)
{
    TComponent owner(nullptr);
    (new TLabel(&owner))->SetName("Label_Frage");
    // The two messages spell the name differently: a component of the wrong kind is named as it is
    // stored, 'Label_Frage', though the lookup asked for label_frage; a missing one is named as it
    // was asked for.
    const std::pair<const char*, const char*> lookups[] = {
        { "label_frage", "TComponent: 'Label_Frage' is a TLabel, not a TCheckBox" },
        { "CheckBox1", "TComponent: no TCheckBox named 'CheckBox1'" },
    };
    for (const auto& [name, message] : lookups) {
        try {
            owner.FindComponentOf<TCheckBox>(name);
            // Reached only where the lookup did not throw.
            ADD_FAILURE() << name << " found";
        } catch (const ELayoutError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

// Records the object each handler ran on, not the sender, so that a call on the wrong window
// shows.
struct TWindow : TObject {
    std::vector<const TWindow*> calls;
    void Red(TObject*) { calls.push_back(this); }
    void Blue(TObject*) { calls.push_back(this); }
};

TEST(Events, NameTheirHandlerAndRunOnTheirObject)
{
    TWindow one, two;
    const TNotifyEvent redOnTwo(&two, &TWindow::Red);
    const TNotifyEvent blueOnOne(&one, &TWindow::Blue);

    EXPECT_TRUE(redOnTwo.Names(&TWindow::Red));
    EXPECT_FALSE(redOnTwo.Names(&TWindow::Blue));
    EXPECT_EQ(redOnTwo.Data(), &two);

    // The handlers ignore their sender, so null will do. Each list must then hold its own window
    // once, which shows that neither event reached the other's object.
    redOnTwo(nullptr);
    blueOnOne(nullptr);
    EXPECT_EQ(two.calls, std::vector<const TWindow*> { &two });
    EXPECT_EQ(one.calls, std::vector<const TWindow*> { &one });
}

// Unrelated classes whose handlers stand at the same place of their virtual tables:
// alike in their member pointers' bytes, yet different handlers.
struct TPanel : TObject {
    virtual void Show(TObject*) { }
};
struct TDialog : TObject {
    virtual void Show(TObject*) { }
};

TEST(Events, HandlersOfDifferentClassesDiffer)
{
    TPanel panel;
    TDialog dialog;
    const TNotifyEvent onPanel(&panel, &TPanel::Show);
    const TNotifyEvent onDialog(&dialog, &TDialog::Show);
    // A comparison of the member pointers' bytes alone could take the two for the same handler;
    // the class has to count as well.
    EXPECT_FALSE(onPanel.Names(&TDialog::Show));
    EXPECT_TRUE(onDialog.Names(&TDialog::Show));
    EXPECT_FALSE(onDialog.Names(&TPanel::Show));
}

TEST(Events, AnEmptyEventNamesNoHandlerAndDoesNothing)
{
    const TNotifyEvent none;
    EXPECT_FALSE(none);
    EXPECT_FALSE(none.Names(&TWindow::Red));
    // Calling an event with no handler must return quietly, so that a control can raise it without
    // asking first.
    none(nullptr);
}

TEST(SysUtils, RandomDrawsEveryValueOfTheRangeAndNoOther)
{
    Randomize();
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 1000; ++i) {
        const int value = Random(5);
        // These two stop the test before a value out of range is used as an index into seen.
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 5);
        ++seen[size_t(value)];
    }
    // An even spread gives each value about 200 of the 1000 draws, with a standard deviation near
    // 13, so chance alone hardly brings one down to 100.
    for (int count : seen)
        EXPECT_GT(count, 100);
}

}
