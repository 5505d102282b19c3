#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

namespace dravent::test {

/// The letter after the first single '&' of a caption (upper case), or 0 without one.
inline QChar MnemonicOf(const QString& Caption) {
    for (int i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != '&')
            continue;
        if (Caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return Caption[i + 1].toUpper();
    }
    return QChar();
}

/// The Alt+letter keys that more than one control shown under `Top` claims (buttons, labels
/// with a buddy, checkable group boxes, tabs of shown tab bars, menu titles), each as
/// "Alt+C: &Calculator | &Continue". A key claimed twice only focuses the first control.
inline std::vector<std::string> DuplicateMnemonics(QWidget* Top) {
    std::map<QChar, QStringList> Claims;
    auto Claim = [&](const QString& Caption) {
        const QChar Key = MnemonicOf(Caption);
        if (!Key.isNull())
            Claims[Key].push_back(Caption);
    };
    auto Shown = [Top](QWidget* W) { return W == Top || W->isVisibleTo(Top); };
    QList<QWidget*> All = Top->findChildren<QWidget*>();
    All.prepend(Top);
    for (QWidget* W : All) {
        if (!Shown(W) || !W->isEnabled())
            continue;
        if (auto* Button = qobject_cast<QAbstractButton*>(W))
            Claim(Button->text());
        else if (auto* Label = qobject_cast<QLabel*>(W); Label && Label->buddy())
            Claim(Label->text());
        else if (auto* Group = qobject_cast<QGroupBox*>(W); Group && Group->isCheckable())
            Claim(Group->title());
        else if (auto* Tabs = qobject_cast<QTabBar*>(W))
            for (int i = 0; i < Tabs->count(); ++i)
                if (Tabs->isTabVisible(i) && Tabs->isTabEnabled(i))
                    Claim(Tabs->tabText(i));
        if (auto* Bar = qobject_cast<QMenuBar*>(W))
            for (QAction* Menu : Bar->actions())
                if (Menu->isVisible())
                    Claim(Menu->text());
    }
    std::vector<std::string> Duplicates;
    for (const auto& [Key, Captions] : Claims)
        if (Captions.size() > 1)
            Duplicates.push_back(
                QStringLiteral("Alt+%1: %2").arg(Key, Captions.join(" | ")).toStdString());
    return Duplicates;
}

} // namespace dravent::test
