/*
 * Maps a longitude to its Sign by normalising and dividing by 30.
 */
#include "core/base/Zodiac.h"

#include "core/base/Angles.h"

namespace tarameru {

Sign SignOfLongitude(double degrees)
{
    return static_cast<Sign>(static_cast<int>(Normalize360(degrees) / 30.0));
}

} // namespace tarameru
