/*
 * Drives the project wizard through the WizardTest fixture to check how systems are added,
 * deleted, reordered, edited, saved and shown, and how results and graphs match the command line.
 * Each test opens an example project or starts a new one, and it can queue replies in
 * Messages.Answers before a call that asks something. It then checks Messages.Shown, which records
 * each message as "kind: text", along with the tree and the form state. The helpers in the
 * anonymous namespace read saved files, build per-process temporary paths, pull system names from
 * `fields` output and list the tree's system captions. SystemsTreeTest adds only adding and saving
 * the way the wizard and main window do.
 */
#include "WizardFixture.h"

#include "wizard/SystemsTree.h"

#include "charts/ChartWidget.h"
#include "report/ChartPictures.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

// Reads in binary mode so the byte comparison of two saved projects sees no line-end translation.
// A file that cannot be opened gives an empty string, which is why the save test also checks that
// the result is not empty.
std::string ReadFile(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
}

// The process id keeps parallel test processes that share TempDir apart. For example, pid 4242 and
// "moved.ODVProj" give "wizard-4242-moved.ODVProj".
fs::path TempFile(const std::string& Name) {
    return fs::path(testing::TempDir()) / ("wizard-" + std::to_string(::getpid()) + "-" + Name);
}

/// The system names of `dravent-cli fields`, one per report record.
std::vector<std::string> ReportSystemNames(const fs::path& File) {
    std::vector<std::string> Names;
    // Only lines that start with "Application_Name" and a tab are kept, and the value is
    // everything after the first tab. So "Application_Name\tAHU-1 supply fan" yields "AHU-1 supply
    // fan", and the result keeps the record order of the file.
    std::istringstream Lines(Cli("fields '" + File.string() + "'"));
    for (std::string Line; std::getline(Lines, Line);)
        if (Line.rfind("Application_Name\t", 0) == 0)
            Names.push_back(Line.substr(Line.find('\t') + 1));
    return Names;
}

// Walks every item depth first and keeps only system nodes, so the project root and category nodes
// never appear. The const_cast is needed because QTreeWidgetItemIterator takes a non-const tree.
std::vector<std::string> Captions(const gui::TSystemsTree* Tree) {
    std::vector<std::string> Texts;
    for (QTreeWidgetItemIterator It(const_cast<gui::TSystemsTree*>(Tree)); *It; ++It)
        if (Tree->IsSystemNode(*It))
            Texts.push_back((*It)->text(0).toStdString());
    return Texts;
}

} // namespace

class SystemsTreeTest : public WizardTest {
protected:
    /// Defines a new system in the editor and adds it.
    void AddSystem(const std::string& Name) {
        // The editor has to be opened first so that the name field is the one SaveNewSystem reads.
        // The field's object name is used exactly as the form spells it.
        Form.AddSystem();
        Edit("SystemIndentification")->setText(QString::fromStdString(Name));
        Form.SaveNewSystem();
    }
    /// Saves as the main window does.
    void Save(const fs::path& Path) {
        // Must run before the writer so that the file lists systems in the tree's display order;
        // the test on saved order depends on this.
        Form.BuildSystemOrder();
        // ASSERT_TRUE inside a void helper returns only from the helper, so the calling test goes
        // on after a failed save.
        ASSERT_TRUE(Session.Writer.SaveProjectFile(Path.string()));
    }
};

// MaxSystems is 250 here. SaveNewSystem alone still adds an unnamed system, and captions are
// numbered with three digits.
TEST_F(SystemsTreeTest, TwoHundredFiftySystemsAndNoMore) {
    New(-1);
    EXPECT_EQ(Captions(Form.SystemsTree()).size(), 0u);
    for (int i = 0; i < gui::TProjectWizard::MaxSystems; ++i)
        Form.SaveNewSystem();
    EXPECT_EQ(State().GetSystemCount(), 250);
    EXPECT_EQ(Captions(Form.SystemsTree()).size(), 250u);
    EXPECT_EQ(Captions(Form.SystemsTree()).back(), "<No Name>: 250");
    EXPECT_EQ(Form.findChild<QLabel*>("SystemCounterLabel")->text(), "250");
    EXPECT_TRUE(Messages.Shown.empty());

    // The 251st save must warn once and leave both the analysis count and the tree at 250.
    Form.AddSystem();
    Form.SaveNewSystem();
    EXPECT_EQ(Messages.Shown,
              std::vector<std::string>{"warning: Maximum number of systems reached."});
    EXPECT_EQ(State().GetSystemCount(), 250);
    EXPECT_EQ(Captions(Form.SystemsTree()).size(), 250u);
}

// Each case deletes the third of five systems. The later systems are renumbered, so the old fourth
// becomes system 3, while named captions follow the names.
TEST_F(SystemsTreeTest, DeletingKeepsOrderAndCaptions) {
    struct Case {
        std::vector<std::string> Names;
        std::vector<std::string> After;
    };
    const Case Cases[] = {
        {{"S1", "S2", "S3", "S4", "S5"}, {"S1", "S2", "S4", "S5"}},
        // Unnamed systems keep their captions until they are next updated.
        {{"", "", "", "", ""},
         {"<No Name>: 001", "<No Name>: 002", "<No Name>: 004", "<No Name>: 005"}},
    };
    for (const Case& C : Cases) {
        New(-1);
        for (const std::string& Name : C.Names)
            AddSystem(Name);
        // Cleared here so the check that follows proves the deletion itself marks the project as
        // changed.
        State().ProjectModified = false;
        Form.SelectSystem(3);
        // The answer is queued before the call so that the confirmation dialog is answered Yes.
        Messages.Answers = {TConfirmAnswer::Yes};
        Form.RemoveSelectedSystem();
        EXPECT_TRUE(Messages.Saw("confirm: Delete system?"));
        EXPECT_EQ(State().GetSystemCount(), 4);
        EXPECT_EQ(Captions(Form.SystemsTree()), C.After);
        EXPECT_EQ(Form.SystemsTree()->SystemsInDisplayOrder(), (std::vector<int>{1, 2, 3, 4}));
        // After renumbering, system 3 holds the fourth name given and system 4 the fifth; for the
        // unnamed case both are empty.
        EXPECT_EQ(State().Analysis.System(3)->GetSystemName(), C.Names[3]);
        EXPECT_EQ(State().Analysis.System(4)->GetSystemName(), C.Names[4]);
        EXPECT_TRUE(State().ProjectModified);
    }
    // Deleting the last one leaves the one category of an empty project and no results.
    New(-1);
    AddSystem("Only");
    Form.SelectSystem(1);
    Messages.Answers = {TConfirmAnswer::Yes};
    Form.RemoveSelectedSystem();
    // The empty project shows a placeholder child under its first category, and the project total
    // becomes "N/A".
    EXPECT_EQ(Form.SystemsTree()->topLevelItem(0)->child(0)->text(0), "No Systems Defined");
    EXPECT_EQ(Form.findChild<QLabel*>("Tot_Multi3")->text(), "N/A");
}

// Editing with no systems offers to add one. With the root (not a system) selected, a double click
// does nothing, while the explicit edit shows an info message.
TEST_F(SystemsTreeTest, SelectionAndEditMessages) {
    New(-1);
    Form.EditSelectedSystem(true);
    EXPECT_TRUE(Messages.Saw("confirm: This project does not contain any systems, would you "
                             "like to add a system to the active project?"));
    AddSystem("Fan A");
    Form.SystemsTree()->setCurrentItem(Form.SystemsTree()->topLevelItem(0));
    // Clears the messages from the empty-project prompt so that only what the next two calls
    // produce is checked.
    Messages.Shown.clear();
    Form.EditSelectedSystem(false); // a double click without a system does nothing
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_EQ(Form.SystemsView(), gui::TSystemsView::Overview);
    Form.EditSelectedSystem(true);
    EXPECT_EQ(Messages.Shown,
              std::vector<std::string>{
                  "info: Please select a system by clicking on the \"System Name\""});
}

TEST_F(SystemsTreeTest, EnterOnASystemOpensTheEditorReadyForTyping) {
    // An opened project starts on the first step, so two steps forward reach the systems step at
    // index 2.
    Open(Example("central-plant.ODVProj"));
    Form.GoToNextStep();
    Form.GoToNextStep();
    gui::TSystemsTree* Tree = Form.SystemsTree();
    Form.SelectSystem(2);
    Tree->setFocus();
    // The event carries "\r" as its text as well as the key, as a real Return press would.
    QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(Tree, &Enter);
    EXPECT_EQ(Form.SystemsView(), gui::TSystemsView::Editor);
    // The focus is in the editor's first field, not left on the hidden tree.
    QWidget* Focused = Form.focusWidget();
    ASSERT_NE(Focused, nullptr);
    EXPECT_TRUE(Form.Steps()->currentWidget()->isAncestorOf(Focused));
    EXPECT_NE(Focused, static_cast<QWidget*>(Tree));
    EXPECT_TRUE(Focused->isVisible());
}

// The clipboard text ends in CR LF, and the test expects the field to hold only the name, with no
// line-end characters.
TEST_F(SystemsTreeTest, ANamePastedWithItsLineEndKeepsTheName) {
    New(-1);
    Form.AddSystem();
    QLineEdit* Name = Edit("SystemIndentification");
    Name->clear();
    QApplication::clipboard()->setText("Pump P-7\r\n");
    Name->paste();
    EXPECT_EQ(Name->text(), "Pump P-7");
}

// The example's tree groups the systems by category, so the display order differs from the system
// numbers.
TEST_F(SystemsTreeTest, DropsStayWithinTheirCategory) {
    Open(Example("central-plant.ODVProj"));
    gui::TSystemsTree* Tree = Form.SystemsTree();
    // Fans 3 and 4 first, then pumps 1 and 2, then the cooling tower 5.
    ASSERT_EQ(Tree->SystemsInDisplayOrder(), (std::vector<int>{3, 4, 1, 2, 5}));
    QTreeWidgetItem* Fan = Tree->FindSystemNode(3);
    // Drops onto a system of another category, onto a category node or onto the item itself are
    // refused, leaving the order and the modified flag untouched.
    EXPECT_FALSE(Tree->DropOn(Fan, Tree->FindSystemNode(1)));
    EXPECT_FALSE(Tree->DropOn(Fan, Tree->topLevelItem(0)->child(1)));
    EXPECT_FALSE(Tree->DropOn(Fan, Fan));
    EXPECT_EQ(Tree->SystemsInDisplayOrder(), (std::vector<int>{3, 4, 1, 2, 5}));
    EXPECT_FALSE(State().ProjectModified);

    // Dropping the first fan onto the last fan puts it at the end of the fans, so {3, 4} becomes
    // {4, 3}, and system 3 stays selected.
    EXPECT_TRUE(Tree->DropOn(Fan, Tree->FindSystemNode(4))); // onto the last fan: at the end
    EXPECT_EQ(Tree->SystemsInDisplayOrder(), (std::vector<int>{4, 3, 1, 2, 5}));
    EXPECT_EQ(Form.SelectedSystem(), 3);
    EXPECT_TRUE(State().ProjectModified);
    // Dragged from below, pump 2 lands before pump 1, giving {4, 3, 2, 1, 5}.
    EXPECT_TRUE(Tree->DropOn(Tree->FindSystemNode(2), Tree->FindSystemNode(1))); // from below
    EXPECT_EQ(Tree->SystemsInDisplayOrder(), (std::vector<int>{4, 3, 2, 1, 5}));

    // The keyboard moves a system too, and only within its category.
    Tree->setCurrentItem(Tree->FindSystemNode(2));
    // Ctrl+Down moves pump 2 after pump 1. A second press does nothing because 2 is then the last
    // pump and system 5 is in another category; the current item still follows system 2.
    QKeyEvent Down(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier);
    QApplication::sendEvent(Tree, &Down);
    EXPECT_EQ(Tree->SystemsInDisplayOrder(), (std::vector<int>{4, 3, 1, 2, 5}));
    QApplication::sendEvent(Tree, &Down);
    EXPECT_EQ(Tree->SystemsInDisplayOrder(), (std::vector<int>{4, 3, 1, 2, 5}));
    EXPECT_EQ(gui::TSystemsTree::SystemOf(Tree->currentItem()), 2);
}

TEST_F(SystemsTreeTest, ContinuingThroughAnOpenedProjectSavesItUnchanged) {
    for (const char* Name : {"single-fan.ODVProj", "central-plant.ODVProj"}) {
        SCOPED_TRACE(Name);
        Open(Example(Name));
        // Four steps forward from the first step reach the last step (index 4) without marking the
        // project changed.
        for (int i = 0; i < 4; ++i)
            Form.GoToNextStep();
        ASSERT_EQ(Page(), 4);
        EXPECT_FALSE(State().ProjectModified);
        const fs::path Saved = TempFile(std::string("saved-") + Name);
        const fs::path Expected = TempFile(std::string("cli-") + Name);
        Save(Saved);
        Cli("save '" + Example(Name) + "' '" + Expected.string() + "'");
        EXPECT_FALSE(ReadFile(Saved).empty());
        // Saving after just walking through the steps must give the same bytes as the command
        // line's save of the same example.
        EXPECT_EQ(ReadFile(Saved), ReadFile(Expected));
        fs::remove(Saved);
        fs::remove(Expected);
    }
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(SystemsTreeTest, TheSavedFileListsTheSystemsInTreeOrder) {
    Open(Example("central-plant.ODVProj"));
    const fs::path Saved = TempFile("moved.ODVProj");
    Save(Saved);
    // The first save, with nothing moved, must list the five systems in the same order as the
    // example file.
    const std::vector<std::string> Opened = ReportSystemNames(Saved);
    ASSERT_EQ(Opened.size(), 5u);
    EXPECT_EQ(Opened, ReportSystemNames(Example("central-plant.ODVProj")));

    gui::TSystemsTree* Tree = Form.SystemsTree();
    // Systems 3 and 4 are the first two in display order, so dropping 3 onto 4 swaps the first two
    // records of the saved file.
    ASSERT_TRUE(Tree->DropOn(Tree->FindSystemNode(3), Tree->FindSystemNode(4)));
    Save(Saved);
    EXPECT_EQ(ReportSystemNames(Saved),
              (std::vector<std::string>{Opened[1], Opened[0], Opened[2], Opened[3], Opened[4]}));
    fs::remove(Saved);
}

TEST_F(SystemsTreeTest, LeavingAChangedSystemAsksWhetherToUpdateIt) {
    Open(Example("central-plant.ODVProj"));
    Form.GoToNextStep();
    Form.GoToNextStep();
    Form.SelectSystem(2);
    Form.EditSelectedSystem(true);
    ASSERT_TRUE(Form.IsEditingSystem());
    // The editor holds no change, so leaving the step asks nothing.
    Form.Steps()->setCurrentIndex(3); // nothing changed: no question
    EXPECT_TRUE(Messages.Shown.empty());

    Form.Steps()->setCurrentIndex(2);
    Form.SelectSystem(2);
    Form.EditSelectedSystem(true);
    // The value typed here is read back later as the system's install cost.
    Type(14, "9999");
    // Cancel keeps the wizard on the systems step; Yes then stores the edit and lets the step
    // change happen.
    Messages.Answers = {TConfirmAnswer::Cancel};
    Form.Steps()->setCurrentIndex(3);
    EXPECT_EQ(Page(), 2);
    EXPECT_TRUE(Messages.Saw("question: Update system?"));
    Messages.Answers = {TConfirmAnswer::Yes};
    Form.Steps()->setCurrentIndex(3);
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(State().Analysis.System(2)->GetInstallCost(), 9999.0f);
    EXPECT_TRUE(State().ProjectModified);

    // Closing the wizard asks as well; "No" drops the change.
    Form.Steps()->setCurrentIndex(2);
    // The selection of system 2 is still current, so editing starts without selecting it again.
    Form.EditSelectedSystem(true);
    Type(14, "1111");
    Messages.Answers = {TConfirmAnswer::Cancel};
    // Cancel keeps the dialog open; No closes it and drops the second edit, so the cost stays
    // 9999.
    Form.reject();
    EXPECT_TRUE(Form.isVisible());
    Messages.Answers = {TConfirmAnswer::No};
    Form.reject();
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(State().Analysis.System(2)->GetInstallCost(), 9999.0f);
}

TEST_F(SystemsTreeTest, NoToUpdatingASystemDropsEveryEdit) {
    Open(Example("central-plant.ODVProj"));
    Form.Steps()->setCurrentIndex(2);
    Form.SelectSystem(2);
    Form.EditSelectedSystem(true);
    const float Rebate = State().Analysis.System(2)->GetDemandRebate();
    Type(13, "0.5");
    Type(14, "4321");
    // No discards both typed values, and the project stays unmodified.
    Messages.Answers = {TConfirmAnswer::No};
    Form.Steps()->setCurrentIndex(3);
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(State().Analysis.System(2)->GetDemandRebate(), Rebate);
    EXPECT_NE(State().Analysis.System(2)->GetInstallCost(), 4321.0f);
    EXPECT_FALSE(State().ProjectModified);
}

TEST_F(SystemsTreeTest, ResultsPagesShowTheTextsOfTheCommandLine) {
    Open(Example("central-plant.ODVProj"));
    for (int System : {1, 3, 5}) {
        SCOPED_TRACE(System);
        Form.SelectSystem(System);
        // Each line of the `texts` output is a label name, a tab and the text that label should
        // show.
        std::istringstream Lines(Cli("texts --system " + std::to_string(System) + " '" +
                                     Example("central-plant.ODVProj") + "'"));
        int Compared = 0;
        for (std::string Line; std::getline(Lines, Line);) {
            const auto Tab = Line.find('\t');
            const std::string Name = Line.substr(0, Tab);
            if (Name == "CmLabel")
                continue; // the caption of a payback table; the overview shows no table
            const auto* Label = Form.findChild<QLabel*>(QString::fromStdString(Name));
            ASSERT_NE(Label, nullptr) << Name;
            // The label must exist, but its text is only compared when a category is selected, so
            // it is skipped here.
            if (Name.rfind("lblApplTypeAggr_", 0) == 0)
                continue; // written when a category is selected
            EXPECT_EQ(Label->text().toStdString(), Line.substr(Tab + 1)) << Name;
            ++Compared;
        }
        // Requiring more than 100 compared labels catches `texts` output that is nearly empty or
        // could not be read.
        EXPECT_GT(Compared, 100);
        // The graphs show the same system.
        const std::string Id = Form.findChild<QLabel*>("SystemIdLabel")->text().toStdString();
        for (const char* Chart : {"DutyChart3", "PowerChart1", "Co2Chart"}) {
            const auto* View = Form.findChild<gui::TChartWidget*>(Chart);
            ASSERT_NE(View, nullptr) << Chart;
            // Each chart title must end in ": " plus the system id shown in the form, and each
            // chart must have data.
            EXPECT_TRUE(View->chart().Title.ends_with(": " + Id)) << View->chart().Title;
            EXPECT_FALSE(View->chart().Series.empty());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Assistive technology.

namespace {

// Recursive walk over the accessibility tree. An invisible node is skipped together with its whole
// subtree, because the function returns before visiting children.
void CollectUnnamed(QAccessibleInterface* Node, std::vector<std::string>& Unnamed) {
    if (Node == nullptr || Node->state().invisible)
        return;
    switch (Node->role()) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Button:
    case QAccessible::PageTab:
    case QAccessible::Tree:
        // A name that is blank after trimming counts as unnamed. The entry is the object name, or
        // the role number when there is no QObject behind the node.
        if (Node->text(QAccessible::Name).trimmed().isEmpty()) {
            QObject* Object = Node->object();
            Unnamed.push_back(Object != nullptr ? Object->objectName().toStdString()
                                                : std::to_string(Node->role()));
        }
        break;
    default:
        break;
    }
    for (int i = 0; i < Node->childCount(); ++i)
        CollectUnnamed(Node->child(i), Unnamed);
}

} // namespace

TEST_F(SystemsTreeTest, EveryControlOfEveryStepHasAName) {
    for (const char* Name : {"single-fan.ODVProj", "central-plant.ODVProj"}) {
        SCOPED_TRACE(Name);
        Open(Example(Name));
        // Each walk starts at the wizard's own interface, so it covers whatever the current step
        // or view makes visible.
        auto Walk = [this](const std::string& Where) {
            std::vector<std::string> Unnamed;
            CollectUnnamed(QAccessible::queryAccessibleInterface(&Form), Unnamed);
            EXPECT_TRUE(Unnamed.empty()) << Where << ": " << testing::PrintToString(Unnamed);
        };
        for (int Step = 0; Step < 5; ++Step) {
            Walk("step " + std::to_string(Step + 1));
            Form.GoToNextStep();
        }
        // The system editor is walked only for projects whose type is 1, with system 1 opened and
        // then cancelled.
        if (State().ProjectType == 1) {
            Form.Steps()->setCurrentIndex(2);
            Form.SelectSystem(1);
            Form.EditSelectedSystem(true);
            Walk("system editor");
            Form.CancelSystemEdit();
        }
        // Visits the system graph tabs 0 through 5 and then the project graph, closing the graphs
        // between them.
        for (int Tab = 0; Tab < 6; ++Tab) {
            Form.ShowSystemGraph(Tab);
            Walk("graph " + std::to_string(Tab));
        }
        Form.CloseGraphs();
        Form.ShowProjectGraph();
        Walk("project graph");
        Form.CloseGraphs();
    }
}

TEST_F(SystemsTreeTest, ButtonBarsAndPanelsFollowTheEditorAndTheGraphs) {
    Open(Example("central-plant.ODVProj"));
    Form.Steps()->setCurrentIndex(2);
    EXPECT_EQ(Form.ButtonBar(), gui::TButtonBar::Standard); // standard bar beside the overview
    Form.AddSystem();
    EXPECT_EQ(Form.SystemsView(), gui::TSystemsView::Editor);
    EXPECT_EQ(Form.ButtonBar(), gui::TButtonBar::AddSystem); // "&Add System", "&Go Back"
    Form.CancelNewSystem();
    EXPECT_EQ(Form.SystemsView(), gui::TSystemsView::Overview);
    EXPECT_EQ(Form.ButtonBar(), gui::TButtonBar::Standard);
    Form.SelectSystem(4);
    Form.EditSelectedSystem(true);
    EXPECT_EQ(Form.ButtonBar(), gui::TButtonBar::UpdateSystem); // "&Update System", "&Go Back"

    // A changed application type moves the system to the end of its new category.
    auto* Type = Form.findChild<QComboBox*>("AppType");
    // Setting the index alone does not emit activated, so the signal is sent by hand to make the
    // form react as it would to a user choice.
    Type->setCurrentIndex(1);
    emit Type->activated(1);
    Form.SaveEditedSystem();
    EXPECT_EQ(Form.SystemsView(), gui::TSystemsView::Overview);
    // System 4 leaves the fans for the pumps and goes to the end of that category, so {3, 4, 1, 2,
    // 5} becomes {3, 1, 2, 4, 5}.
    EXPECT_EQ(Form.SystemsTree()->SystemsInDisplayOrder(), (std::vector<int>{3, 1, 2, 4, 5}));
    EXPECT_EQ(Form.SystemsTree()->FindSystemNode(4)->parent()->text(0), "Pump Systems");
    EXPECT_TRUE(State().ProjectModified);

    // A copy is a new system with the same inputs.
    State().ProjectModified = false;
    Form.SelectSystem(5);
    Form.CopySelectedSystem();
    EXPECT_EQ(State().GetSystemCount(), 6);
    EXPECT_EQ(Form.SelectedSystem(), 6);
    EXPECT_TRUE(State().Analysis.System(6)->Equals(State().Analysis.System(5)));
    EXPECT_EQ(Form.SystemsTree()->FindSystemNode(6)->text(0),
              Form.SystemsTree()->FindSystemNode(5)->text(0));
    EXPECT_TRUE(State().ProjectModified);

    // System calculation, the graph pages and back.
    Form.ShowSystemCalculation();
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(Form.ResultsView(), gui::TResultsView::SystemCalculation);
    // From the system calculation, going back first returns to Step 4's project overview and stays
    // on the same page.
    Form.GoToPreviousStep(); // back to the overview of Step 4 first
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(Form.ResultsView(), gui::TResultsView::ProjectOverview);
    Form.ShowSystemGraph(2);
    EXPECT_EQ(Form.Content(), gui::TWizardContent::SystemGraphs);
    // The graph views replace the step pages, which become hidden until the graphs close.
    EXPECT_FALSE(Form.Steps()->isVisibleTo(&Form));
    Form.CloseGraphs();
    Form.ShowProjectGraph();
    EXPECT_EQ(Form.Content(), gui::TWizardContent::ProjectGraph);
    Form.CloseGraphs();
    EXPECT_EQ(Form.Content(), gui::TWizardContent::Steps);
    EXPECT_TRUE(Form.Steps()->isVisibleTo(&Form));
}

TEST_F(SystemsTreeTest, GraphChoicesStayAcrossCalculations) {
    Open(Example("central-plant.ODVProj"));
    Form.SelectSystem(1);
    Form.findChild<QComboBox*>("YearsCombo")->setCurrentIndex(2);          // "3 Years"
    Form.findChild<QComboBox*>("PowerRequiredValues")->setCurrentIndex(2); // present control
    // Selecting another system recalculates, and the chart choices made for system 1 must survive
    // that.
    Form.SelectSystem(3); // another system is calculated
    const auto* Payback = Form.findChild<gui::TChartWidget*>("PaybackChart1");
    const auto* Power = Form.findChild<gui::TChartWidget*>("PowerChart1");
    EXPECT_EQ(Payback->property("AxisItem").toInt(), 2);
    EXPECT_EQ(Power->property("ValueChoice").toInt(), 2);
    EXPECT_EQ(Form.findChild<gui::TChartWidget*>("Co2Chart")->property("ValueChoice").toInt(), 0);
    EXPECT_TRUE(Power->chart().Title.ends_with("AHU-1 supply fan"));

    // The report draws its pictures with the same choices.
    const auto Choices = Form.ChartChoices();
    EXPECT_EQ(Choices[ChartPicture::PowerRequired].ValueChoice, 2);
    // The years choice at index 2 ("3 Years") gives the system payback chart a bottom maximum of
    // 3.0, while the project payback keeps its own 5.0 and the duty cycle chart has no bottom
    // maximum set.
    EXPECT_EQ(Choices[ChartPicture::Payback].BottomMaximum, 3.0);
    EXPECT_EQ(Choices[ChartPicture::ProjectPayback].BottomMaximum, 5.0);
    EXPECT_EQ(Choices[ChartPicture::Co2Emissions].ValueChoice, 0);
    EXPECT_FALSE(Choices[ChartPicture::DutyCycle].BottomMaximum.has_value());
}

TEST_F(SystemsTreeTest, SidePanelFollowsTheSelectedNode) {
    Open(Example("central-plant.ODVProj"));
    auto* Side = Form.findChild<QTabWidget*>("tpcSystems");
    QTreeWidgetItem* Root = Form.SystemsTree()->topLevelItem(0);
    EXPECT_EQ(Root->text(0), "Central plant VFD study");
    // Selecting a category shows its aggregate tab, captioned with the category name and a colon,
    // and leaves no system selected (-1).
    Form.SystemsTree()->setCurrentItem(Root->child(1)); // the pumps
    EXPECT_EQ(Side->currentWidget()->objectName(), "ttsApplTypeAggr");
    EXPECT_EQ(Side->tabText(Side->currentIndex()), "Pump Systems:");
    EXPECT_EQ(Form.findChild<QLabel*>("lblApplTypeAggr_NumbOfSyst_Valu")->text(), "2");
    EXPECT_TRUE(Form.findChild<QLabel*>("lblApplTypeAggr_TotlPowr_Valu")->text().endsWith(" kW"));
    EXPECT_EQ(Form.SelectedSystem(), -1);

    // A system node shows its data tabs, including duty cycle, and hides the navigation tab.
    Form.SystemsTree()->setCurrentItem(Form.SystemsTree()->FindSystemNode(5));
    EXPECT_EQ(Side->currentWidget()->objectName(), "ttsMainSystemData");
    EXPECT_TRUE(Side->isTabVisible(Side->indexOf(Form.findChild<QWidget*>("ttsDutyCycleData"))));
    EXPECT_FALSE(Side->isTabVisible(Side->indexOf(Form.findChild<QWidget*>("ttsNavigation"))));
    EXPECT_EQ(Form.SelectedSystem(), 5);

    Form.SystemsTree()->setCurrentItem(Root);
    EXPECT_EQ(Side->currentWidget()->objectName(), "ttsNavigation");
    // The root is renamed only when the name field loses focus, so a FocusOut event is sent; an
    // empty name gives "Project: <No Name>".
    Edit("ProjectName")->clear();
    QFocusEvent Leave(QEvent::FocusOut);
    QApplication::sendEvent(Edit("ProjectName"), &Leave); // leaving the name renames the root
    EXPECT_EQ(Root->text(0), "Project: <No Name>");
}
