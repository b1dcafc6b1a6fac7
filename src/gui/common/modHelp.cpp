/*
 * Builds the addresses of the program's web pages from the site constants in the header and opens
 * them in the browser. Each URL function joins one site with a fixed path. Each modHelp procedure
 * takes one of those URLs and hands it to CurrentPlatform().OpenUrl, and never looks at a result.
 */
#include "gui/common/modHelp.h"

#include "gui/common/Platform.h"

namespace tarameru {

namespace {
// This is plain string joining, so each path passed here starts with its own slash; the site
// constants end without one.
QUrl PageOn(const char* site, const char* path)
{
    return QUrl(QString::fromLatin1(site) + QString::fromLatin1(path));
}
} // namespace

QString MakerSiteDisplayName()
{
    // Parses the site constant as a URL and keeps only its host, which drops the scheme.
    return QUrl(QString::fromLatin1(sites::kMakerSite)).host();
}

QUrl OnlineHelpPageUrl()
{
    return PageOn(sites::kApplicationSite, "/tarameru-help.html");
}

QUrl HomePageUrl()
{
    return PageOn(sites::kMakerSite, "/");
}

QUrl DownloadPageUrl()
{
    return PageOn(sites::kApplicationSite, "/download-tarameru.html");
}

QUrl CoBrandingPageUrl()
{
    return PageOn(sites::kMakerHelpSite, "/co-brand.html");
}

QUrl FullBrandingPageUrl()
{
    return PageOn(sites::kMakerHelpSite, "/fully-branded.html");
}

QString FullBrandingOfferText()
{
    return QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                          "Get this software fully branded for your website. Click here for more details.");
}

namespace modHelp {

void OpenOnlineHelp()
{
    CurrentPlatform().OpenUrl(OnlineHelpPageUrl());
}

void OpenHomePage()
{
    CurrentPlatform().OpenUrl(HomePageUrl());
}

void OpenDownloadPage()
{
    CurrentPlatform().OpenUrl(DownloadPageUrl());
}

void OpenCoBrandingPage()
{
    CurrentPlatform().OpenUrl(CoBrandingPageUrl());
}

void OpenFullBrandingPage()
{
    CurrentPlatform().OpenUrl(FullBrandingPageUrl());
}

} // namespace modHelp
} // namespace tarameru
