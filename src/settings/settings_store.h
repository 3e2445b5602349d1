#pragma once
// The per-user settings store: one INI file per edition under the user's XDG
// config folder (organisation "Vorel", application = the edition's program
// name), sections as INI groups. Every stored value carries one trailing
// marker character: SaveSetting appends "x" before trimming blanks, so
// leading blanks go and trailing ones stay; GetSetting removes the last
// character of what it finds, or of the default (which carries the marker
// too: "100x" means 100) when nothing is stored.

#include <QString>
#include <memory>

class QSettings;

namespace uvo {

// One setting: section ("" = top level), key and default with its marker.
struct SettingKey {
    const char* section;
    const char* key;
    const char* defaultValue;
};

namespace setting {
constexpr SettingKey wleft{"", "wleft", "100x"};
constexpr SettingKey wtop{"", "wtop", "100x"};
constexpr SettingKey wwidth{"", "wwidth", "x"};
constexpr SettingKey wheight{"", "wheight", "x"};
constexpr SettingKey wstate{"", "wstate", "0x"};
constexpr SettingKey checkupdates{"", "checkupdates", "Truex"};
constexpr SettingKey browser_left{"", "browser_left", "3200x"};
constexpr SettingKey browser_show{"", "browser_show", "Truex"};
// The rebanding calculator reads its three fields with this one key and
// their own defaults; nothing writes it.
constexpr SettingKey rebandstart1{"", "rebandstart", "866x"};
constexpr SettingKey rebandstart2{"", "rebandstart", "869x"};
constexpr SettingKey rebandstart3{"", "rebandstart", "-15x"};
constexpr SettingKey model{"com", "model", "0x"}; // "Australian DTS96 model"
constexpr SettingKey usbport{"com", "usbport", "0x"};
constexpr SettingKey usbport2{"com", "usbport2", "x"}; // written only
// The 64-byte link table as 128 hex digits; empty = the built-in table.
constexpr SettingKey linktable{"com", "linktable", "x"};
constexpr SettingKey gridListwidth{"grid", "listwidth", "x"};
constexpr SettingKey grid2Listwidth{"grid2", "listwidth", "x"};
constexpr SettingKey ccol_width{"colwidth", "ccol_width", "1200x"};
constexpr SettingKey tcol_width{"colwidth", "tcol_width", "1200x"};
constexpr SettingKey lcol_width{"colwidth", "lcol_width", "1300x"};
constexpr SettingKey csvleft{"csv", "csvleft", "100x"};
constexpr SettingKey csvtop{"csv", "csvtop", "100x"};
constexpr SettingKey csvwidth{"csv", "csvwidth", "11640x"};
constexpr SettingKey csvheight{"csv", "csvheight", "8100x"};
constexpr SettingKey bankeditOpt1{"bankedit", "opt1", "0x"};
constexpr SettingKey bankeditOpt2{"bankedit", "opt2", "0x"};
constexpr SettingKey bankeditOpt3{"bankedit", "opt3", "0x"};
constexpr SettingKey bankeditOpt4{"bankedit", "opt4", "0x"};

// Software option slots 0..50 in section "options".
constexpr int OptionSlots = 51;
constexpr const char* OptionsSection = "options";
// Key and default of option slot i: "optie0"/"testx", "optie1"/"1x", then "x".
[[nodiscard]] QString optionKey(int slot);
[[nodiscard]] QString optionDefault(int slot);
} // namespace setting

class SettingsStore {
  public:
    // The store in the INI file `iniPath`; userFile() names the user's own.
    explicit SettingsStore(const QString& iniPath);
    // The user's INI file of an edition: organisation "Vorel", application =
    // the edition's program name, under the user's XDG config folder.
    [[nodiscard]] static QString userFile(const QString& programName);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    [[nodiscard]] QString GetSetting(const QString& key, const QString& defaultValue,
                                     const QString& section = {}) const;
    void SaveSetting(const QString& key, const QString& value, const QString& section = {});

    [[nodiscard]] QString get(const SettingKey& k) const;
    void save(const SettingKey& k, const QString& value);

    // The DTS-96 model switch ("com" / "model" is "1").
    [[nodiscard]] bool dts96Model() const;
    void setDts96Model(bool on);

    // Where the values live, and writing them out now.
    [[nodiscard]] QString fileName() const;
    void sync();

  private:
    std::unique_ptr<QSettings> s_;
};

} // namespace uvo
