#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace dravent {

/// What a change of the open project touched.
enum class TProjectChange {
    Customer,  ///< the customer and project values of Step 1
    Utility,   ///< the utility values and rates of Step 2
    Systems,   ///< systems added, removed, copied, reordered or imported
    System,    ///< the inputs of one system
    Economics, ///< the life-cycle economics inputs and the savings model
    Setup,     ///< units, currency, CO2 factors and grid region from the program setup
    History,   ///< an undo or redo put another state of the project back
    Unmodified ///< the project now matches its file (opened, saved, started or closed)
};

/// A listener's place in a notice list: the listener is called until this is destroyed.
class TChangeSubscription {
public:
    TChangeSubscription() = default;
    TChangeSubscription(std::weak_ptr<std::map<int, std::function<void(TProjectChange)>>> List,
                        int Key)
        : List(std::move(List)), Key(Key) {}
    TChangeSubscription(TChangeSubscription&& Other) noexcept { *this = std::move(Other); }
    TChangeSubscription& operator=(TChangeSubscription&& Other) noexcept {
        if (this != &Other) {
            Cancel();
            List = std::move(Other.List);
            Key = Other.Key;
            Other.List.reset();
        }
        return *this;
    }
    TChangeSubscription(const TChangeSubscription&) = delete;
    TChangeSubscription& operator=(const TChangeSubscription&) = delete;
    ~TChangeSubscription() { Cancel(); }

    void Cancel() {
        if (const auto Listeners = List.lock())
            Listeners->erase(Key);
        List.reset();
    }

private:
    std::weak_ptr<std::map<int, std::function<void(TProjectChange)>>> List;
    int Key = 0;
};

/// Tells whoever listens (crash recovery, windows showing the project) what changed, after
/// the change was made.
class TProjectChangeNotices {
public:
    using TListener = std::function<void(TProjectChange)>;

    [[nodiscard]] TChangeSubscription Subscribe(TListener Listener) {
        const int Key = NextKey++;
        Listeners->emplace(Key, std::move(Listener));
        return TChangeSubscription(Listeners, Key);
    }

    void Notify(TProjectChange What) const {
        // Listeners may subscribe or cancel while they are told: those listening when the
        // notice began are told, unless they were cancelled before their turn.
        std::vector<int> Keys;
        for (const auto& Entry : *Listeners)
            Keys.push_back(Entry.first);
        for (int Key : Keys) {
            const auto Found = Listeners->find(Key);
            if (Found != Listeners->end()) {
                const TListener Listener = Found->second; // it may cancel itself
                Listener(What);
            }
        }
    }

private:
    std::shared_ptr<std::map<int, TListener>> Listeners =
        std::make_shared<std::map<int, TListener>>();
    int NextKey = 1;
};

} // namespace dravent
