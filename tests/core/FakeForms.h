#pragma once

#include "project/EditText.h"

#include <map>
#include <string>

namespace dravent::test {

/// An edit box that only holds its text.
struct FakeEdit : TEditText {
    std::string Text;
    std::string GetText() const override { return Text; }
    void SetText(const std::string& T) override { Text = T; }
};

/// Forms whose edits spring into being when looked up by name. `Missing` is not found,
/// `NotEdit` is found but is no edit box; `OnlyBinding` (when not 0) limits the lookups to
/// one form.
struct FakeForms : TEditResolver {
    std::map<std::string, FakeEdit> Edits;
    std::string Missing;
    std::string NotEdit;
    int OnlyBinding = 0;
    TEditText* FindEdit(int Binding, const std::string& Name, TFindResult& Result) override {
        if ((OnlyBinding != 0 && Binding != OnlyBinding) || Name == Missing) {
            Result = TFindResult::NotFound;
            return nullptr;
        }
        if (Name == NotEdit) {
            Result = TFindResult::NotAnEdit;
            return nullptr;
        }
        Result = TFindResult::Found;
        return &Edits[Name];
    }
};

} // namespace dravent::test
