#pragma once
// The web pages of the program, and the one way to open them: through the platform's browser
// seam.
//
// The program's pages lie on three sites: the program's own site, the maker's main site (its
// discussion forum) and the maker's help site. Their addresses are kept here and nowhere else.
// Until the project has sites of its own they are reserved example domains, so that no page
// sends the user to a stranger's site.
#include <QString>
#include <QUrl>

namespace tarameru {

class Platform;

namespace sites {
inline constexpr const char* kApplicationSite = "https://www.tarameru.example";
inline constexpr const char* kMakerSite = "https://forum.tarameru.example";
inline constexpr const char* kMakerHelpSite = "https://help.tarameru.example";
} // namespace sites

enum class WebPage {
    OnlineHelp,   // the program's online help, on the program's own site
    Home,         // the root of the maker's main site
    Download,     // the program's download page, on the program's own site
    CoBranding,   // the maker's page on co-branding the program
    FullBranding, // the maker's page on a fully branded edition
};

QUrl webPageUrl(WebPage page);

// Opens the page in the default browser; reports nothing.
void openWebPage(Platform& platform, WebPage page);

// The address of the maker's main site as the user reads it on labels: "forum.tarameru.example".
QString makerSiteDisplayName();

// The offer of a fully branded edition, in two parts: the pitch, and the sentence that invites a
// click (a click opens the full-branding page). The input form's and the frame window's bottom
// panels show both as one text (fullBrandingOfferText); the about box shows them as two labels.
QString fullBrandingPitch();
QString fullBrandingClickText();
QString fullBrandingOfferText();

} // namespace tarameru
