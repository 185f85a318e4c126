#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/app/Preferences.h"
#include "platform/engine/Event.h"

namespace Variables {

// A named value shared by scenes. Every write raises OnValueChanged with the new value, even when it is
// unchanged (listeners rely on being told again). Optionally backed by a stored preference, so the
// player's choice survives a restart.
template <typename T>
class Variable {
public:
    Variable(std::string name, T initial) : name_(std::move(name)), value_(std::move(initial)) {}
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    const std::string& Name() const { return name_; }
    const T& Value() const { return value_; }
    void SetValue(T value) {
        value_ = std::move(value);
        if (preferenceKey_) Store(*preferenceKey_, value_);
        OnValueChanged.Raise(value_);
    }

    // Reads the stored value (the current value when none is stored) and writes every later change.
    void BindToPreference(std::string key) {
        value_ = Load(key, value_);
        preferenceKey_ = std::move(key);
    }
    const std::optional<std::string>& PreferenceKey() const { return preferenceKey_; }

    Engine::Event<T> OnValueChanged;

private:
    static T Load(const std::string& key, const T& fallback) {
        if constexpr (std::is_same_v<T, bool>) {
            return Engine::Preferences::GetInt(key, fallback ? 1 : 0) != 0;
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return Engine::Preferences::GetInt(key, fallback);
        } else if constexpr (std::is_same_v<T, float>) {
            return Engine::Preferences::GetFloat(key, fallback);
        } else {
            return Engine::Preferences::GetString(key, fallback);
        }
    }
    static void Store(const std::string& key, const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            Engine::Preferences::SetInt(key, v ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            Engine::Preferences::SetInt(key, v);
        } else if constexpr (std::is_same_v<T, float>) {
            Engine::Preferences::SetFloat(key, v);
        } else {
            Engine::Preferences::SetString(key, v);
        }
    }

    std::string name_;
    T value_;
    std::optional<std::string> preferenceKey_;
};

using BoolVariable = Variable<bool>;
using IntVariable = Variable<std::int32_t>;
using FloatVariable = Variable<float>;
using StringVariable = Variable<std::string>;

}  // namespace Variables
