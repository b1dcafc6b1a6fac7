/*
 * Maps each WebPage value to an address built from one of the three site bases and a path, and
 * opens it through the platform's openUrl. It also supplies the maker site's host name for labels
 * and the translated full-branding offer texts.
 */
#include "gui/common/WebPages.h"

#include "gui/common/Platform.h"

#include <QCoreApplication>

namespace tarameru {

namespace {
QUrl pageOn(const char* site, const char* path)
{
    // Each path carries its own leading slash, so a base must not end in one.
    return QUrl(QString::fromLatin1(site) + QString::fromLatin1(path));
}
} // namespace

QUrl webPageUrl(WebPage page)
{
    switch (page) {
    case WebPage::OnlineHelp: return pageOn(sites::kApplicationSite, "/tarameru-help.html");
    case WebPage::Home: return pageOn(sites::kMakerSite, "/");
    case WebPage::Download: return pageOn(sites::kApplicationSite, "/download-tarameru.html");
    case WebPage::CoBranding: return pageOn(sites::kMakerHelpSite, "/co-brand.html");
    case WebPage::FullBranding: return pageOn(sites::kMakerHelpSite, "/fully-branded.html");
    }
    // Reached only for a value outside the enum, and it gives an empty QUrl.
    return {};
}

void openWebPage(Platform& platform, WebPage page)
{
    platform.openUrl(webPageUrl(page));
}

QString makerSiteDisplayName()
{
    // host() drops the scheme and leaves the bare name shown on labels.
    return QUrl(QString::fromLatin1(sites::kMakerSite)).host();
}

QString fullBrandingPitch()
{
    return QCoreApplication::translate("WebPages",
                                       "Home Business Opportunity. Start your own Internet business and make money "
                                       "online. Get this software fully branded for your website.");
}

QString fullBrandingClickText()
{
    return QCoreApplication::translate("WebPages", "Click here for more details.");
}

QString fullBrandingOfferText()
{
    // Joins the two separately translated parts with a single space.
    return fullBrandingPitch() + QLatin1Char(' ') + fullBrandingClickText();
}

} // namespace tarameru
