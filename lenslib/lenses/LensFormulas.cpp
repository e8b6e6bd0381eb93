/*
 * Computes the lens geometry in degrees, going through radians only around atan2 and tan and
 * always with the short pi. Every calc function passes its result through finite(), so infinite or
 * not-a-number results come back empty. The side-view functions find one edge's direction from the
 * vertical by atan2, then shift it by viewAngle.
 */
#include "LensFormulas.h"

#include <cmath>

namespace pendrik {

namespace {

std::optional<double> finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

double radianToDegree(double radians)
{
    return radians * 180 / kShortPi;
}

double degreeToRadian(double degrees)
{
    return degrees * kShortPi / 180;
}

std::optional<double> calcFocalLength(double distance, double width, double sensorSize)
{
    if (width == 0)
        return std::nullopt;
    // Example: a 6.4 mm sensor, 10 m away, and a 5 m wide target give 6.4 * 10 / 5 = 12.8 mm.
    return finite(sensorSize * distance / width);
}

std::optional<double> calcVerticalAngle(double focal, double sensorHeight)
{
    // Half the sensor over the focal length gives half the angle, hence the doubling; 4.8 mm over
    // 4.8 mm gives about 53.13 degrees.
    return finite(radianToDegree(std::atan2(sensorHeight, 2 * focal) * 2));
}

std::optional<double> calcHorizontalAngle(double focal, double sensorWidth)
{
    return finite(radianToDegree(std::atan2(sensorWidth, 2 * focal) * 2));
}

std::optional<double> calcCoverageWidth(double angle, double distance)
{
    return finite(std::tan(degreeToRadian(angle / 2)) * distance * 2);
}

std::optional<double> calcNearGroundDistance(double cameraHeight, double viewAngle,
                                             double pointDistance, double pointHeight)
{
    const double upper = radianToDegree(std::atan2(pointDistance, cameraHeight - pointHeight));
    // The lower edge lies viewAngle degrees steeper than the upper edge through the point; its
    // ground distance is cameraHeight times the tangent of its angle.
    return finite(cameraHeight * std::tan(degreeToRadian(upper - viewAngle)));
}

std::optional<double> calcUpperEdgeHeight(double cameraHeight, double viewAngle,
                                          double lowerEdgeDistance, double distance)
{
    const double lower = radianToDegree(std::atan2(lowerEdgeDistance, cameraHeight));
    const double slope = std::tan(degreeToRadian(lower + viewAngle));
    if (slope == 0)
        return std::nullopt;
    return finite(cameraHeight - distance / slope);
}

std::optional<double> calcLowerEdgeDrop(double cameraHeight, double viewAngle, double fromDistance,
                                        double pointDistance, double pointHeight)
{
    const double upper = radianToDegree(std::atan2(pointDistance, cameraHeight - pointHeight));
    const double slope = std::tan(degreeToRadian(upper - viewAngle));
    if (slope == 0)
        return std::nullopt;
    return finite((pointDistance - fromDistance) / slope);
}

std::optional<double> calcBracketAngle(double cameraHeight, double viewAngle,
                                       double lowerEdgeDistance)
{
    // The axis lies half the view angle above the lower edge; 3 m high, lower edge at 3 m and 30
    // degrees give 15 + 45 - 90 = -30.
    return finite(viewAngle / 2 + radianToDegree(std::atan2(lowerEdgeDistance, cameraHeight)) - 90);
}

} // namespace pendrik
