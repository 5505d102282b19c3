#pragma once

#include <string>

namespace dravent {

/// The text of one edit box, as the core sees it.
class TEditText {
public:
    virtual ~TEditText() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& Text) = 0;
};

/// Finds edit boxes by name on a form: binding 1 the wizard, binding 2 the setup dialog.
class TEditResolver {
public:
    enum class TFindResult { Found, NotFound, NotAnEdit };
    virtual ~TEditResolver() = default;
    virtual TEditText* FindEdit(int Binding, const std::string& Name, TFindResult& Result) = 0;
};

} // namespace dravent
