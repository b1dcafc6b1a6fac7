#pragma once
// The web pages of the program and the procedures that open them in the default browser.
//
// The program's pages lie on three sites: the program's own site, the maker's main site (its
// discussion forum) and the maker's help site. Their addresses are kept here and nowhere else.
// Until the project has sites of its own they are reserved example domains, so that no page
// sends the user to a stranger's site.
#include <QString>
#include <QUrl>

namespace tarameru {

namespace sites {
inline constexpr const char* kApplicationSite = "https://www.tarameru.example";
inline constexpr const char* kMakerSite = "https://forum.tarameru.example";
inline constexpr const char* kMakerHelpSite = "https://help.tarameru.example";
} // namespace sites

// The address of the maker's main site as the user reads it on labels: "forum.tarameru.example".
QString MakerSiteDisplayName();

QUrl OnlineHelpPageUrl();    // the program's online help, on the program's own site
QUrl HomePageUrl();          // the root of the maker's main site
QUrl DownloadPageUrl();      // the program's download page, on the program's own site
QUrl CoBrandingPageUrl();    // the maker's page on co-branding the program
QUrl FullBrandingPageUrl();  // the maker's page on a fully branded edition

// The offer of a fully branded edition, as the frame window's bottom panel shows it (the input
// form shows the same words); a click on it opens the full-branding page.
QString FullBrandingOfferText();

// Each opens its page through the platform's browser seam and reports nothing.
namespace modHelp {
void OpenOnlineHelp();
void OpenHomePage();
void OpenDownloadPage();
void OpenCoBrandingPage();
void OpenFullBrandingPage();
} // namespace modHelp

} // namespace tarameru
