/*
 * Lays out the body of a settings window and returns the parts its panel works with. From the top
 * come three switches, a title, two language buttons and two legal links, placed by fixed offsets
 * that must agree with each other. The language buttons recolour themselves through a small
 * component that listens for changes of language.
 */
#include "content/settings/settings_body.h"

#include <utility>

#include "content/kit/kit.h"
#include "platform/scene/scene.h"

namespace Content {

using Common::GameSettings::ELanguage;
using Common::GameSettings::ESettingsToggle;

namespace {

constexpr float SettingsRowHeight = 140;

/// Colours a language's button while the game is shown in that language.
class LanguageLight final : public Component {
 public:
  // The event tells only of later changes, so the constructor also calls Follow once to set the
  // first colour.
  LanguageLight(SceneObject& object, ELanguage language)
      : Component(object),
        _language(language),
        _languageChanged(object.Scene().Translations().OnLanguageChange.Subscribe([this] { Follow(); })) {
    Follow();
  }

 private:
  void Follow() {
    // Compares by the enumerator's name, so that has to be spelled just as the translations name
    // the language.
    const bool isCurrent = Object().Scene().Translations().CurrentLanguage() == EnumName(_language);
    // Needs an Image on the same object, which is why the component is added to a finished button.
    Object().Get<Image>()->SetSprite(Kit::ButtonSprite(isCurrent ? Kit::Gold : Kit::Slate));
  }

  ELanguage _language;
  // Its handler uses this object, so it is held here to end along with it.
  Subscription _languageChanged;
};

Common::GameSettings::SettingsToggleView* SwitchRow(SceneObject& rows, ESettingsToggle toggle, Sprite icon,
                                                    std::string key) {
  const auto row = Kit::Card(rows, EnumName(toggle));
  Kit::Picture(row, "Icon", std::move(icon)).Size(88).Left(32);
  // The icon ends at 32 + 88 = 120, so the text starts at 148, and 248 is kept free on the right
  // for the switch.
  Kit::Caption(row, "Name", std::move(key), Kit::ButtonSize).Fill({148, 0, 248, 0}).AlignLeft();
  return &row.Object().Add<Common::GameSettings::SettingsToggleView>(
      Common::GameSettings::SettingsToggleParts{toggle, Kit::Switch(row, "SwitchButton").Right(Kit::Gap)});
}

// Each language is named in itself, so that a player can find it whatever the game is shown in.
Common::GameSettings::LanguageButtonView* LanguageChoice(SceneObject& row, ELanguage language, std::string ownName) {
  const auto button = Kit::LabelButton(row, EnumName(language), Kit::Slate, std::move(ownName));
  button.Object().Add<LanguageLight>(language);
  return &button.Object().Add<Common::GameSettings::LanguageButtonView>(
      Common::GameSettings::LanguageButtonParts{language, button});
}

}

Common::GameSettings::SettingsPanelParts SettingsBody(SceneObject& body, LegalPages pages) {
  using enum ESettingsToggle;
  // Room for exactly three rows and the two gaps between them. A fourth switch needs more height,
  // and the offsets below would have to move down.
  const auto switches = Kit::Column(body, "Switches").TopStrip(0, 3 * SettingsRowHeight + 2 * Kit::Gap).Sharing();
  Kit::Caption(body, "LanguageTitle", "UI/SETTINGS_LANGUAGE").TopStrip(484, 56).Tint(Kit::TextMuted);
  // The title ends at 484 + 56 = 540, and this row runs from 552 to 688.
  const auto languages = Kit::Row(body, "Languages").TopStrip(552, 136).Sharing();
  // Measured from the body's end: 860 - 124 puts the links at 736, which leaves 48 under the
  // languages.
  const auto links = Kit::Row(body, "Links").TopStrip(SettingsBodyHeight - 124, 124).Sharing();
  return {
      .SettingsToggle = {SwitchRow(switches, Notification, Kit::Icon("ringing-bell"_shape, Kit::GoldIcon),
                                   "UI/SETTINGS_NOTIFICATIONS"),
                         SwitchRow(switches, Sound, Kit::Icon("speaker"_shape, Kit::BlueIcon), "UI/SETTINGS_SOUND"),
                         SwitchRow(switches, Music, Kit::Icon("musical-notes"_shape, Kit::PurpleIcon),
                                   "UI/SETTINGS_MUSIC")},
      .LanguageButtons = {LanguageChoice(languages, ELanguage::English, "English"),
                          LanguageChoice(languages, ELanguage::Russian, "Русский")},
      .Privacy = Kit::TextButton(links, "Privacy", Kit::Blue, "UI/SETTINGS_PRIVACY", Kit::BodySize),
      .Terms = Kit::TextButton(links, "Terms", Kit::Blue, "UI/SETTINGS_TERMS", Kit::BodySize),
      .PrivacyAddress = std::move(pages.Privacy),
      .TermsAddress = std::move(pages.Terms),
  };
}

}
