/*
 * Keeps one slot per service type, holding the installed implementation or nothing. The accessors,
 * Install overloads and Reset all go through SlotOf, so they share the same slot for a type. An
 * accessor falls back to a neutral object while its slot is empty.
 */
#include "shell/services/Services.h"

namespace {

// One slot per service: the installed implementation, else the neutral base.
template <typename T>
struct Slot {
    std::unique_ptr<T> installed;
    // The reference is good only until the next Install or Reset for that type, which destroys the
    // installed object. Fetch the service again instead of keeping it.
    T& Get() {
        static T neutral;
        return installed ? *installed : neutral;
    }
};

// The slot is created on first use, so a call made during static initialisation still finds it
// constructed.
template <typename T>
Slot<T>& SlotOf() {
    static Slot<T> slot;
    return slot;
}

}  // namespace

IPlayerData& Services::PlayerData() {
    return SlotOf<IPlayerData>().Get();
}
ITitleUI& Services::TitleUI() {
    return SlotOf<ITitleUI>().Get();
}
IThemeManager& Services::ThemeManager() {
    return SlotOf<IThemeManager>().Get();
}
IUIGlobal& Services::UIGlobal() {
    return SlotOf<IUIGlobal>().Get();
}
IAdverts& Services::Adverts() {
    return SlotOf<IAdverts>().Get();
}
IAnalytics& Services::Analytics() {
    return SlotOf<IAnalytics>().Get();
}
INotifications& Services::Notifications() {
    return SlotOf<INotifications>().Get();
}
IGameService& Services::GameService() {
    return SlotOf<IGameService>().Get();
}
ISoundEvents& Services::SoundEvents() {
    return SlotOf<ISoundEvents>().Get();
}
ISharing& Services::Sharing() {
    return SlotOf<ISharing>().Get();
}

// Here and in the overloads below, the move destroys the previous implementation after the slot
// has taken the new one.
void Services::Install(std::unique_ptr<IPlayerData> service) {
    SlotOf<IPlayerData>().installed = std::move(service);
}
void Services::Install(std::unique_ptr<ITitleUI> service) {
    SlotOf<ITitleUI>().installed = std::move(service);
}
void Services::Install(std::unique_ptr<IThemeManager> service) {
    SlotOf<IThemeManager>().installed = std::move(service);
}
void Services::Install(std::unique_ptr<IUIGlobal> service) {
    SlotOf<IUIGlobal>().installed = std::move(service);
}
void Services::Install(std::unique_ptr<IAdverts> service) {
    SlotOf<IAdverts>().installed = std::move(service);
}
void Services::Install(std::unique_ptr<IAnalytics> service) {
    SlotOf<IAnalytics>().installed = std::move(service);
}
void Services::Install(std::unique_ptr<INotifications> service) {
    SlotOf<INotifications>().installed = std::move(service);
}
void Services::Install(std::unique_ptr<IGameService> service) {
    SlotOf<IGameService>().installed = std::move(service);
}
void Services::Install(std::unique_ptr<ISoundEvents> service) {
    SlotOf<ISoundEvents>().installed = std::move(service);
}
void Services::Install(std::unique_ptr<ISharing> service) {
    SlotOf<ISharing>().installed = std::move(service);
}

// Services go one after another, player data first. A later service whose destructor asks for
// player data therefore gets the neutral one.
void Services::Reset() {
    SlotOf<IPlayerData>().installed.reset();
    SlotOf<ITitleUI>().installed.reset();
    SlotOf<IThemeManager>().installed.reset();
    SlotOf<IUIGlobal>().installed.reset();
    SlotOf<IAdverts>().installed.reset();
    SlotOf<IAnalytics>().installed.reset();
    SlotOf<INotifications>().installed.reset();
    SlotOf<IGameService>().installed.reset();
    SlotOf<ISoundEvents>().installed.reset();
    SlotOf<ISharing>().installed.reset();
}
