#include "core/precise/Positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

namespace {

using namespace tarameru::precise;

// Instants spread over 1901–2050 and places over the latitudes a chart takes.
std::vector<std::pair<double, GeoPlace>> Samples(int count)
{
    std::vector<std::pair<double, GeoPlace>> out;
    for (int k = 0; k < count; ++k)
        out.push_back(
            {2415385.5 + 54786.0 * k / count + 0.37 * k,
             GeoPlace{-60.0 + 120.0 * ((k * 7) % count) / count, -180.0 + 360.0 * ((k * 11) % count) / count}});
    return out;
}

TEST(Positions, LongitudesInOneTurnAndKetuOppositeRahu)
{
    for (const auto& [jd, place] : Samples(40)) {
        const Positions p = ComputePositions(jd, place);
        for (const BodyPosition& b : p.body) {
            EXPECT_GE(b.longitude, 0.0);
            EXPECT_LT(b.longitude, 360.0);
        }
        const BodyPosition rahu = p.body[Index(Body::Rahu)];
        const BodyPosition ketu = p.body[Index(Body::Ketu)];
        EXPECT_NEAR(std::remainder(ketu.longitude - rahu.longitude - 180.0, 360.0), 0.0, 1e-12);
        EXPECT_EQ(ketu.speed, rahu.speed);
        EXPECT_LT(rahu.speed, 0.0);                           // the mean node always regresses
        EXPECT_GT(p.body[Index(Body::Ascendant)].speed, 0.0); // the ascendant always moves forward
        EXPECT_GT(p.body[Index(Body::Sun)].speed, 0.9);
        EXPECT_GT(p.body[Index(Body::Moon)].speed, 11.0);
    }
}

// The ascendant is the ecliptic point on the eastern horizon: taken back to the true equator with the
// returned ayanamsa, nutation, obliquity and local sidereal time, it has zero altitude and a negative hour
// angle. Returning the descendant, a latitude of the wrong sign or an obliquity of the wrong sign fails.
TEST(Positions, AscendantRisesOnTheEasternHorizon)
{
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    for (const auto& [jd, place] : Samples(40)) {
        const Positions p = ComputePositions(jd, place);
        const double lambda = (p.body[Index(Body::Ascendant)].longitude + p.ayanamsa + p.nutationLongitude) * kRad;
        const double eps = p.trueObliquity * kRad;
        const double ra = std::atan2(std::sin(lambda) * std::cos(eps), std::cos(lambda));
        const double dec = std::asin(std::sin(lambda) * std::sin(eps));
        const double hourAngle = p.localSiderealTime * kRad - ra;
        const double phi = place.latitude * kRad;
        const double sinAltitude = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(hourAngle);
        EXPECT_NEAR(sinAltitude, 0.0, 1e-9) << "JD " << jd;
        EXPECT_LT(std::sin(hourAngle), 0.0) << "JD " << jd;
    }
}

TEST(Positions, SunAloneAgreesWithTheWholeSet)
{
    for (const auto& [jd, place] : Samples(12))
        EXPECT_NEAR(std::remainder(
                        SunSiderealLongitude(jd) - ComputePositions(jd, place).body[Index(Body::Sun)].longitude, 360.0),
                    0.0, 0.02 / 3600.0);
}

// libnova keeps static caches in its series code; two threads computing at once must get what one thread
// gets.
TEST(Positions, SameResultsFromTwoThreads)
{
    const auto samples = Samples(24);
    std::vector<Positions> alone;
    for (const auto& [jd, place] : samples)
        alone.push_back(ComputePositions(jd, place));
    std::vector<Positions> first(samples.size()), second(samples.size());
    std::thread a([&] {
        for (std::size_t k = 0; k < samples.size(); ++k)
            first[k] = ComputePositions(samples[k].first, samples[k].second);
    });
    std::thread b([&] {
        for (std::size_t k = samples.size(); k-- > 0;)
            second[k] = ComputePositions(samples[k].first, samples[k].second);
    });
    a.join();
    b.join();
    for (std::size_t k = 0; k < samples.size(); ++k)
        for (std::size_t i = 0; i < kBodyCount; ++i) {
            EXPECT_EQ(first[k].body[i].longitude, alone[k].body[i].longitude);
            EXPECT_EQ(second[k].body[i].longitude, alone[k].body[i].longitude);
        }
}

} // namespace
