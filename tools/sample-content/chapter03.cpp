// Chapter 03, Kinematics: every topic has worked numeric questions.
#include <cmath>

#include "chapters.h"

namespace quiz::sample {

namespace {

// The acceleration unit, shared by every item whose answer is an acceleration.
const std::string A = "m/s^2";
// V0 and VF are built by sub once and reused in help lines and in the topic ideas and facts set by
// chapter03.
const std::string V0 = sub("v", "0");
const std::string VF = sub("v", "f");
constexpr double G = 9.8;

// Example: d = 24 km and tmin = 30 give 0.5 h and 48 km/h. The wrong choices are 0.8 (minutes left
// unconverted), 75 (the ratio inverted) and 12 (multiplied instead of divided).
Item avgSpeedTrip(Rng& r) {
    const double d = r.steps(12, 36, 3);
    const double tmin = r.oneOf({20, 30, 40, 45, 50});
    const double v = d / (tmin / 60);
    return numericItem("A cyclist rides " + num(d, 2) + " km in " + num(tmin, 2) +
                           " min. What is her average speed?",
                       v, 2, "km/h", {d / tmin, tmin / d * 60, d * tmin / 60},
                       {"Average speed = distance / time.",
                        "t = " + num(tmin, 2) + " min = " + num(tmin / 60, 3) + " h",
                        "v = " + num(d, 2) + " km / " + num(tmin / 60, 3) + " h = " + qty(v, 2, "km/h")});
}

// Example: v = 20 m/s for 2.0 min gives 2400 m, so the answer is 2.4 km, with wrong choices 0.04,
// 4.0 and 1.2.
Item distanceFromSpeed(Rng& r) {
    const double v = r.steps(12, 30, 2);
    const double tmin = r.oneOf({1.5, 2.0, 2.5, 3.0, 4.0});
    const double d = v * tmin * 60;  // metres
    // Wrong: minutes taken as seconds, a minute taken as 100 s, half the time.
    return numericItem("A train moves at a steady " + qty(v, 2, "m/s") + " for " + num(tmin, 2) +
                           " min. How far does it travel, in kilometres?",
                       d / 1000, 2, "km", {v * tmin / 1000, v * tmin * 100 / 1000, d / 2000},
                       {"Distance = speed \xD7 time, with time in seconds.",
                        "t = " + num(tmin, 2) + " min = " + num(tmin * 60, 3) + " s",
                        "d = " + qty(v, 2, "m/s") + " \xD7 " + num(tmin * 60, 3) + " s = " + fixed(d, 0) + " m = " +
                            qty(d / 1000, 2, "km")});
}

// Both legs cover d, so the total distance is 2d and the slower leg takes most of the time.
// Example: d = 60, v1 = 30 and v2 = 120 give 2 h + 0.5 h and an average of 48 km/h, against 75 for
// the mean of the speeds, 90 for their difference and 24 for one leg over the total time.
Item twoLegAverage(Rng& r) {
    const double d = r.oneOf({60, 90, 120});
    const double v1 = r.oneOf({30, 40, 60});
    const double v2 = r.oneOf({90, 120});
    const double t = d / v1 + d / v2;
    const double avg = 2 * d / t;
    return numericItem("A car drives " + num(d, 2) + " km at " + num(v1, 2) + " km/h and then another " +
                           num(d, 2) + " km at " + num(v2, 2) + " km/h. What is its average speed for the trip?",
                       avg, 2, "km/h", {(v1 + v2) / 2, v2 - v1, d / t},
                       {"Average speed = total distance / total time,",
                        "not the mean of the two speeds.",
                        sub("t", "1") + " = " + num(d / v1, 3) + " h, " + sub("t", "2") + " = " + num(d / v2, 3) +
                            " h, total " + num(t, 3) + " h",
                        "v = " + num(2 * d, 3) + " km / " + num(t, 3) + " h = " + qty(avg, 2, "km/h")});
}

// The displacement is east minus west, and only its magnitude is asked. Example: 60 m east and 20
// m west in 20 s give 2 m/s; the wrong choices use the total distance (4), the east leg alone (3)
// or the west leg alone (1).
Item walkVelocity(Rng& r) {
    const double east = r.steps(40, 90, 10);
    const double west = r.steps(10, 30, 5);
    const double t = r.oneOf({20, 25, 40, 50});
    const double v = (east - west) / t;
    Item it = numericItem("A student walks " + num(east, 2) + " m east and then " + num(west, 2) +
                              " m west. The walk takes " + num(t, 2) +
                              " s. What is the magnitude of her average velocity?",
                          v, 2, "m/s", {(east + west) / t, east / t, west / t},
                          {"Average velocity = displacement / time.",
                           "#Dx = " + num(east, 2) + " m _ " + num(west, 2) + " m = " + num(east - west, 2) + " m east",
                           "v = " + num(east - west, 2) + " m / " + num(t, 2) + " s = " + qty(v, 2, "m/s") + " east",
                           "(The average speed would use the distance, " + num(east + west, 2) + " m.)"});
    return it;
}

// Built field by field instead of with numericItem because the answer is the fixed text "0 m/s"
// rather than a computed value. The wrong choices are speeds from the lap; for example, 400 m in
// 80 s offers 5 m/s, which is the average speed.
Item lapVelocity(Rng& r) {
    const double lap = r.oneOf({200, 400});
    const double t = r.steps(50, 90, 5);
    Item it;
    it.text = "A runner completes one full lap of a " + num(lap, 3) + " m track in " + num(t, 2) +
              " s, ending where she started. What is her average velocity for the lap?";
    it.answer = "0 m/s";
    it.wrong = {qty(lap / t, 2, "m/s"), qty(t / lap, 2, "m/s"), qty(lap / t / 2, 2, "m/s")};
    it.help = {"She ends where she started, so her displacement is zero.",
               "Average velocity = #Dx/#Dt = 0 / " + num(t, 2) + " s = 0 m/s",
               "Her average speed is " + num(lap, 3) + " m / " + num(t, 2) + " s = " + qty(lap / t, 2, "m/s") + "."};
    return it;
}

// Starts from rest, so a = v / t. Example: 20 m/s reached in 5 s gives 4 m/s^2; the wrong choices
// are 100 (multiplied), 0.25 (inverted) and 2 (halved).
Item accelFromRest(Rng& r) {
    const double v = r.steps(12, 30, 2);
    const double t = r.oneOf({4.0, 5.0, 6.0, 8.0});
    const double a = v / t;
    return numericItem("A car accelerates uniformly from rest to " + qty(v, 2, "m/s") + " in " + num(t, 2) +
                           " s. What is its acceleration?",
                       a, 2, A, {v * t, t / v, v / (2 * t)},
                       {"a = #Dv/#Dt = (" + VF + " _ " + V0 + ")/t",
                        "a = (" + num(v, 2) + " m/s _ 0)/" + num(t, 2) + " s = " + qty(a, 2, A)});
}

// The answer is negative because the direction of motion is taken as positive. Example: 20 m/s to
// rest in 4 s gives -5 m/s^2; the first wrong choice, 5, is the same value with the sign dropped,
// and the others are -80 and -0.2.
Item braking(Rng& r) {
    const double v = r.steps(15, 30, 5);
    const double t = r.oneOf({3.0, 4.0, 5.0, 6.0});
    const double a = -v / t;
    return numericItem("A bus moving at " + qty(v, 2, "m/s") + " brakes to a stop in " + num(t, 2) +
                           " s. What is its acceleration? (Take its direction of motion as positive.)",
                       a, 2, A, {v / t, -v * t, -t / v},
                       {"a = (" + VF + " _ " + V0 + ")/t = (0 _ " + num(v, 2) + " m/s)/" + num(t, 2) + " s",
                        "a = " + qty(a, 2, A),
                        "The minus sign: the acceleration points against the motion."});
}

// Example: 6 m/s plus 2 m/s^2 for 5 s gives 16 m/s. The wrong choices are 10 (v0 left out), 31
// (the half-a-t-squared term used instead) and 60 (all three multiplied).
Item finalSpeed(Rng& r) {
    const double v0 = r.steps(4, 12, 2);
    const double a = r.oneOf({1.5, 2.0, 2.5, 3.0});
    const double t = r.oneOf({4.0, 5.0, 6.0, 8.0});
    const double v = v0 + a * t;
    return numericItem("A cart moving at " + qty(v0, 2, "m/s") + " speeds up at a constant " + qty(a, 2, A) +
                           " for " + num(t, 2) + " s. What is its final speed?",
                       v, 2, "m/s", {a * t, v0 + a * t * t / 2, v0 * a * t},
                       {VF + " = " + V0 + " + at",
                        VF + " = " + num(v0, 2) + " m/s + (" + qty(a, 2, A) + ")(" + num(t, 2) + " s)",
                        VF + " = " + qty(v, 2, "m/s")});
}

// From rest, d = at^2/2. Example: 2 m/s^2 for 5 s gives 25 m; the wrong choices are 50 (half
// forgotten), 10 (t not squared) and 5 (t not squared, half kept).
Item distanceFromRest(Rng& r) {
    const double a = r.oneOf({2.0, 3.0, 4.0, 5.0});
    const double t = r.oneOf({4.0, 5.0, 6.0, 10.0});
    const double d = 0.5 * a * t * t;
    return numericItem("A motorcycle starts from rest and accelerates at " + qty(a, 2, A) +
                           ". How far does it travel in the first " + num(t, 2) + " s?",
                       d, 2, "m", {a * t * t, a * t, 0.5 * a * t},
                       {"From rest: d = " + sub("v", "0") + "t + ^1/^2at^2 with " + V0 + " = 0",
                        "d = ^1/^2 (" + qty(a, 2, A) + ")(" + num(t, 2) + " s)^2",
                        "d = " + qty(d, 2, "m")});
}

// The distance is the mean of the two speeds times t, which holds only because the acceleration is
// constant. Example: 8 to 18 m/s in 4 s gives a mean of 13 m/s and 52 m; the wrong choices are 72
// (final speed only), 32 (initial speed only) and 40 (the change of speed).
Item averageOfTwo(Rng& r) {
    const double v0 = r.steps(6, 14, 2);
    const double v = v0 + r.steps(6, 16, 2);
    const double t = r.oneOf({4.0, 5.0, 8.0, 10.0});
    const double d = (v0 + v) / 2 * t;
    return numericItem("Under constant acceleration a truck goes from " + qty(v0, 2, "m/s") + " to " +
                           qty(v, 2, "m/s") + " in " + num(t, 2) + " s. How far does it travel meanwhile?",
                       d, 2, "m", {v * t, v0 * t, (v - v0) * t},
                       {"With constant acceleration the average velocity is",
                        "(" + V0 + " + " + VF + ")/2 = " + qty((v0 + v) / 2, 2, "m/s")
                            ,
                        "d = " + qty((v0 + v) / 2, 2, "m/s") + " \xD7 " + num(t, 2) + " s = " + qty(d, 2, "m")});
}

// Example: 3.0 s gives 29.4 m/s. The wrong choices are the distance fallen (44.1), g itself (9.8)
// and g times t squared (88.2).
Item speedAfterFall(Rng& r) {
    const double t = r.oneOf({1.5, 2.0, 2.5, 3.0, 4.0});
    const double v = G * t;
    return numericItem("A stone is dropped from rest. Ignoring air resistance, how fast is it falling after " +
                           num(t, 2) + " s?",
                       v, 2, "m/s", {0.5 * G * t * t, G, G * t * t},
                       {"v = gt with g = 9.8 m/s^2", "v = (9.8 m/s^2)(" + num(t, 2) + " s) = " + qty(v, 2, "m/s")});
}

// g comes from d = gt^2/2 solved for g; for example, 10 m in 2 s gives 20 / 4 = 5 m/s^2.
Item planetG(Rng& r) {
    const double d = r.oneOf({4.0, 6.0, 8.0, 10.0, 12.0});
    const double t = r.oneOf({1.0, 2.0});
    const double g = 2 * d / (t * t);
    return numericItem("On a distant planet a dropped tool falls " + num(d, 2) + " m from rest in " + num(t, 2) +
                           " s. What is the acceleration of gravity there?",
                       g, 2, A, {d / (t * t), d / t, 2 * d / t},
                       {"From rest: d = ^1/^2gt^2, so g = 2d/t^2",
                        "g = 2(" + num(d, 2) + " m)/(" + num(t, 2) + " s)^2 = " + qty(g, 2, A)});
}

// t comes from h = gt^2/2. Example: 80 m gives the square root of 160 / 9.8, about 4.04 s; the
// wrong choices drop the 2 (about 2.86) or the square root (about 16.3 and 8.16).
Item dropTime(Rng& r) {
    const double h = r.oneOf({5.0, 10.0, 20.0, 45.0, 80.0});
    const double t = std::sqrt(2 * h / G);
    return numericItem("A ball is dropped from a height of " + num(h, 2) +
                           " m. How long does it take to reach the ground? (Ignore air resistance.)",
                       t, 2, "s", {std::sqrt(h / G), 2 * h / G, h / G},
                       {"h = ^1/^2gt^2, so t = #\xD6(2h/g)",
                        "t = #\xD6(2 \xD7 " + num(h, 2) + " m / 9.8 m/s^2) = " + qty(t, 2, "s")});
}

Item maxHeight(Rng& r) {
    const double v0 = r.oneOf({9.8, 14.7, 19.6, 24.5});
    const double h = v0 * v0 / (2 * G);
    return numericItem("A ball is thrown straight up at " + qty(v0, 3, "m/s") +
                           ". How high does it rise above the point of release?",
                       h, 2, "m", {v0 * v0 / G, v0 / G, v0 / (2 * G)},
                       {"At the top v = 0: " + VF + "^2 = " + V0 + "^2 _ 2gh",
                        "h = " + V0 + "^2/2g = (" + num(v0, 3) + " m/s)^2 / (2 \xD7 9.8 m/s^2)",
                        "h = " + qty(h, 2, "m")});
}

// Rise and fall take equal times, so the total is twice v0/g. Example: 14.7 m/s gives 3.0 s; the
// wrong choices are 1.5 (the rise only), about 11.0 (the height formula) and 6.0 (doubled twice).
Item timeAloft(Rng& r) {
    const double v0 = r.oneOf({4.9, 9.8, 14.7, 19.6});
    const double t = 2 * v0 / G;
    return numericItem("A coin is tossed straight up at " + qty(v0, 3, "m/s") +
                           " and caught at the same height. How long is it in the air?",
                       t, 2, "s", {v0 / G, v0 * v0 / (2 * G), 4 * v0 / G},
                       {"Time to the top: t = " + V0 + "/g = " + num(v0 / G, 2) + " s",
                        "The fall back takes as long, so the total is",
                        "2" + V0 + "/g = " + qty(t, 2, "s")});
}

// The deceleration is given as a positive size, so d = v0^2 / 2a carries no sign. Example: 20 m/s
// at 5 m/s^2 gives 40 m; the wrong choices are 80, 2 and 1000.
Item brakingDistance(Rng& r) {
    const double v0 = r.steps(10, 30, 2);
    const double a = r.oneOf({4.0, 5.0, 6.0, 8.0});
    const double d = v0 * v0 / (2 * a);
    return numericItem("A car moving at " + qty(v0, 2, "m/s") + " brakes with a constant deceleration of " +
                           qty(a, 2, A) + ". How far does it travel before it stops?",
                       d, 2, "m", {v0 * v0 / a, v0 / (2 * a), v0 * v0 * a / 2},
                       {VF + "^2 = " + V0 + "^2 + 2ad with " + VF + " = 0 and a = _" + num(a, 2) + " m/s^2",
                        "d = " + V0 + "^2/2a = (" + num(v0, 2) + " m/s)^2 / (2 \xD7 " + qty(a, 2, A) + ")",
                        "d = " + qty(d, 2, "m")});
}

// From rest, vf is the square root of 2ad. Example: 4 m/s^2 over 200 m gives the root of 1600, 40
// m/s; the wrong choices are 800, about 28.3 (the 2 dropped) and 1600 (no root).
Item speedAfterRunway(Rng& r) {
    const double a = r.oneOf({2.0, 2.5, 3.0, 4.0});
    const double d = r.oneOf({200, 450, 800, 1250});
    const double v = std::sqrt(2 * a * d);
    return numericItem("A jet starts from rest and accelerates at " + qty(a, 2, A) + " along a runway of " +
                           num(d, 3) + " m. What is its speed at the end of the runway?",
                       v, 2, "m/s", {a * d, std::sqrt(a * d), 2 * a * d},
                       {VF + "^2 = " + V0 + "^2 + 2ad with " + V0 + " = 0",
                        VF + " = #\xD6(2 \xD7 " + qty(a, 2, A) + " \xD7 " + num(d, 3) + " m)",
                        VF + " = " + qty(v, 2, "m/s")});
}

// v is the derivative of kt^2 + bt, that is 2kt + b. Example: k = 2, b = 1 and t = 3 give 13 m/s,
// while x / t, the average velocity since t = 0, gives 7.
Item instVelocity(Rng& r) {
    const double k = r.oneOf({1.5, 2.0, 2.5, 3.0});
    const double b = r.oneOf({1.0, 2.0, 4.0});
    const double t = r.oneOf({2.0, 3.0, 4.0});
    const double v = 2 * k * t + b;
    return numericItem("The position of a particle is x = (" + num(k, 2) + " m/s^2)t^2 + (" + num(b, 2) +
                           " m/s)t. What is its instantaneous velocity at t = " + num(t, 2) + " s?",
                       v, 2, "m/s", {k * t * t + b * t, (k * t * t + b * t) / t, k * t + b},
                       {"v = dx/dt = 2(" + num(k, 2) + " m/s^2)t + " + num(b, 2) + " m/s",
                        "At t = " + num(t, 2) + " s: v = " + num(2 * k * t, 2) + " m/s + " + num(b, 2) + " m/s = " +
                            qty(v, 2, "m/s"),
                        "(x/t gives the average velocity, not the instantaneous one.)"});
}

// Differentiating ct^3 twice gives a = 6ct; for example, c = 0.5 and t = 3 give 9 m/s^2.
Item instAccel(Rng& r) {
    const double c = r.oneOf({0.5, 1.0, 2.0});
    const double t = r.oneOf({1.0, 2.0, 3.0});
    const double a = 6 * c * t;
    return numericItem("A body moves along a line with x = (" + num(c, 2) + " m/s^3)t^3. What is its acceleration at t = " +
                           num(t, 2) + " s?",
                       a, 2, A, {3 * c * t * t, c * t * t * t, 3 * c * t},
                       {"v = dx/dt = 3ct^2 and a = dv/dt = 6ct",
                        "a = 6(" + num(c, 2) + " m/s^3)(" + num(t, 2) + " s) = " + qty(a, 2, A)});
}

// The area under a straight v-t line is a trapezoid. Example: 2 to 10 m/s over 4 s gives (2 +
// 10)/2 times 4 = 24 m; the wrong choices are 40, 32 and 2.
Item graphArea(Rng& r) {
    const double v1 = r.steps(0, 8, 2);
    const double v2 = v1 + r.steps(4, 12, 2);
    const double t = r.oneOf({4.0, 5.0, 6.0, 10.0});
    const double d = (v1 + v2) / 2 * t;
    return numericItem("On a velocity-time graph the velocity rises in a straight line from " + qty(v1, 2, "m/s") +
                           " at t = 0 to " + qty(v2, 2, "m/s") + " at t = " + num(t, 2) +
                           " s. What displacement does the graph show for this interval?",
                       d, 2, "m", {v2 * t, (v2 - v1) * t, (v2 - v1) / t},
                       {"The displacement is the area under the v-t graph:",
                        "a trapezoid of area ^1/^2(" + sub("v", "1") + " + " + sub("v", "2") + ")t",
                        "d = ^1/^2(" + num(v1, 2) + " + " + num(v2, 2) + ") m/s \xD7 " + num(t, 2) + " s = " +
                            qty(d, 2, "m")});
}

// The slope uses the change in x, not x itself. Example: x from 4 m to 24 m in 4 s gives 5 m/s;
// the wrong choices are 6 (final x over t), 80 and 0.2.
Item graphSlope(Rng& r) {
    const double x1 = r.steps(0, 10, 2);
    const double x2 = x1 + r.steps(12, 40, 4);
    const double t = r.oneOf({2.0, 4.0, 5.0, 8.0});
    const double v = (x2 - x1) / t;
    return numericItem("A position-time graph is a straight line from x = " + num(x1, 2) + " m at t = 0 to x = " +
                           num(x2, 2) + " m at t = " + num(t, 2) + " s. What velocity does it show?",
                       v, 2, "m/s", {x2 / t, (x2 - x1) * t, t / (x2 - x1)},
                       {"The velocity is the slope of the x-t graph:",
                        "v = #Dx/#Dt = (" + num(x2, 2) + " m _ " + num(x1, 2) + " m)/" + num(t, 2) + " s",
                        "v = " + qty(v, 2, "m/s")});
}

}  // namespace

// Fills the chapter's overview and nine topics, t[0] to t[8], running from speed through velocity,
// acceleration, constant acceleration, gravity, free fall, the kinematic equations and
// instantaneous rates to motion graphs. Nothing here sizes d.topics, so it must already hold at
// least nine entries.
ChapterData chapter03() {
    ChapterData d;
    d.overview = {
        "[Kinematics] describes motion: where a body is, how fast it moves and how its velocity "
        "changes, without asking what causes the motion.",
        "Position x is in metres (m), time t in seconds (s), velocity in m/s and acceleration in m/s^2.",
        "The symbol #D (delta) means \"change in\": #Dx = " + sub("x", "f") + " _ " + sub("x", "0") + ".",
    };
    // t is a reference, so each assignment below writes straight into d.topics.
    auto& t = d.topics;
    t[0].ideas = {"[Speed] is how fast a body moves: the distance travelled per unit time.",
                  "Average speed = total distance / total time. It is a scalar and never negative."};
    // Each fact is a pair: a true statement, then the reason behind it.
    t[0].facts = {{"Average speed is total distance divided by total time.",
                   "Speed measures the path length covered per unit time."},
                  {"Speed is a scalar: it has magnitude only.", "Speed has no direction; velocity has one."},
                  {"A speed of 1 m/s equals 3.6 km/h.", "1 m/s = 3600 m/h = 3.6 km/h."},
                  {"A speedometer shows instantaneous speed.", "It reads the speed at each instant."}};
    // Each myth pairs a false statement with its correction.
    t[0].myths = {{"Average speed is always the mean of the speeds.",
                   "Only for equal times; in general use total distance / total time."},
                  {"Speed can be negative when a body moves backward.",
                   "Speed is a magnitude and is never negative."},
                  {"A speed of 1 m/s equals 1 km/h.", "1 m/s is 3.6 km/h."}};
    // The makers are the functions that produce this topic's numeric questions; each takes the Rng
    // and returns a new Item.
    t[0].makers = {avgSpeedTrip, distanceFromSpeed, twoLegAverage};

    t[1].ideas = {"[Velocity] is speed with a direction: the rate of change of position.",
                  "Average velocity = [displacement] / time = #Dx/#Dt. It is a vector."};
    t[1].facts = {{"Velocity is a vector: it has magnitude and direction.",
                   "Velocity tells how fast and in which direction."},
                  {"Average velocity is displacement divided by time.", "v = #Dx/#Dt."},
                  {"A round trip has zero average velocity.", "The displacement of a round trip is zero."},
                  {"Two cars with equal speeds may have different velocities.",
                   "They may move in different directions."}};
    t[1].myths = {{"Velocity and speed are always the same number.",
                   "Speed is distance/time; velocity is displacement/time."},
                  {"Average velocity is distance divided by time.",
                   "That is average speed; velocity uses displacement."},
                  {"A body moving in a circle at steady speed has constant velocity.",
                   "Its direction changes, so its velocity changes."}};
    // walkVelocity contrasts displacement with distance, and lapVelocity covers the
    // zero-displacement case.
    t[1].makers = {walkVelocity, lapVelocity};

    t[2].ideas = {"[Acceleration] is the rate of change of velocity: a = #Dv/#Dt, in m/s^2.",
                  "A body accelerates when its speed changes, its direction changes, or both."};
    t[2].facts = {{"Acceleration is the change in velocity per unit time.", "a = #Dv/#Dt."},
                  {"The SI unit of acceleration is m/s^2.", "Metres per second, per second."},
                  {"A car turning a corner at steady speed accelerates.",
                   "Its velocity changes direction, so it accelerates."},
                  {"Acceleration opposite to the velocity slows a body down.",
                   "The speed decreases when a and v point opposite ways."}};
    t[2].myths = {{"A body at rest cannot be accelerating.",
                   "A ball at the top of its flight is at rest and still accelerates at g."},
                  {"A negative acceleration always means slowing down.",
                   "It slows a body only if the velocity is positive."},
                  {"Acceleration is measured in m/s.", "m/s is a unit of velocity; acceleration is in m/s^2."}};
    // Both acceleration makers start or end at rest, and braking gives a negative answer.
    t[2].makers = {accelFromRest, braking};

    t[3].ideas = {"With [constant acceleration] the velocity changes by equal amounts in equal times.",
                  VF + " = " + V0 + " + at, and the average velocity is (" + V0 + " + " + VF + ")/2."};
    t[3].facts = {{"With constant acceleration, v changes linearly with time.", VF + " = " + V0 + " + at."},
                  {"With constant a, average velocity is (" + V0 + " + " + VF + ")/2.",
                   "This holds because v changes linearly with time."},
                  {"From rest, distance grows with the square of time.", "d = ^1/^2at^2 when " + V0 + " = 0."}};
    t[3].myths = {{"From rest, doubling the time doubles the distance.",
                   "d = ^1/^2at^2: doubling t makes d four times as large."},
                  {"Constant acceleration means constant velocity.",
                   "Constant velocity means zero acceleration."},
                  {"With constant a, equal distances take equal times.",
                   "The body covers more distance in each later second."}};
    // These makers cover vf = v0 + at, distance from rest and the average of two speeds.
    t[3].makers = {finalSpeed, distanceFromRest, averageOfTwo};

    t[4].ideas = {"Near the Earth's surface every freely falling body has the [acceleration of gravity]",
                  "g = 9.8 m/s^2, directed downward, whatever its mass (air resistance ignored)."};
    t[4].facts = {{"Near the Earth's surface g is about 9.8 m/s^2.", "g = 9.8 m/s^2, downward."},
                  {"Without air, a feather and a hammer fall together.",
                   "g does not depend on the mass of the body."},
                  {"g points toward the centre of the Earth.", "Gravity pulls every body straight down."}};
    t[4].myths = {{"Heavier bodies fall with a larger acceleration.",
                   "Without air resistance all bodies fall with the same g."},
                  {"The acceleration of gravity is 9.8 m/s.", "g is 9.8 m/s^2, an acceleration."},
                  {"g is zero at the top of a ball's flight.", "g stays 9.8 m/s^2 downward; only v is zero."}};
    // One maker uses G near the Earth; the other finds g from a fall on another planet.
    t[4].makers = {speedAfterFall, planetG};

    t[5].ideas = {"A body in [free fall] moves under gravity alone: a = g downward.",
                  "Taking up as positive: v = " + V0 + " _ gt and y = " + V0 + "t _ ^1/^2gt^2."};
    t[5].facts = {{"A dropped body falls 4.9 m in the first second.", "y = ^1/^2(9.8 m/s^2)(1 s)^2 = 4.9 m."},
                  {"A ball thrown up takes as long to rise as to fall.",
                   "The motion is symmetric when it lands at its launch height."},
                  {"At the top of its path a thrown ball has zero velocity.",
                   "It stops for an instant before falling back."}};
    t[5].myths = {{"A ball thrown upward has zero acceleration at the top.",
                   "Its acceleration is g all the way up and down."},
                  {"A dropped body falls 9.8 m in each second.",
                   "Its speed grows by 9.8 m/s each second, so it falls farther each second."},
                  {"A ball thrown down falls with more than g.",
                   "Its starting speed is larger, but its acceleration is still g."}};
    // These makers use G for a drop, for the height of a vertical throw and for its time aloft.
    t[5].makers = {dropTime, maxHeight, timeAloft};

    t[6].ideas = {"The [kinematic equations] tie together " + V0 + ", " + VF + ", a, t and d for constant a:",
                  VF + " = " + V0 + " + at;   d = " + V0 + "t + ^1/^2at^2;   " + VF + "^2 = " + V0 +
                      "^2 + 2ad.",
                  "Choose the equation that holds the unknown and the three known quantities."};
    t[6].facts = {{VF + "^2 = " + V0 + "^2 + 2ad needs no time.", "It links speeds and distance directly."},
                  {"The kinematic equations need constant acceleration.",
                   "They come from a constant a; they fail otherwise."},
                  {"Braking distance grows with the square of speed.", "d = " + V0 + "^2/2a."}};
    t[6].myths = {{"Doubling a car's speed doubles its braking distance.",
                   "d = " + V0 + "^2/2a: doubling the speed makes it four times longer."},
                  {"The kinematic equations hold for any motion.", "They hold only for constant acceleration."},
                  {"d = vt holds when a body speeds up.", "d = vt needs constant velocity."}};
    // Both makers use vf^2 = v0^2 + 2ad, which needs no time.
    t[6].makers = {brakingDistance, speedAfterRunway};

    t[7].ideas = {"The [instantaneous velocity] is the velocity at one instant: v = dx/dt,",
                  "the slope of the tangent to the x-t graph. The [instantaneous acceleration] is a = dv/dt."};
    t[7].facts = {{"Instantaneous velocity is the derivative dx/dt.",
                   "It is the limit of #Dx/#Dt as #Dt shrinks to zero."},
                  {"Instantaneous acceleration is the slope of the v-t graph.", "a = dv/dt."},
                  {"If x = ct^2, the acceleration is 2c at every instant.", "v = 2ct and a = 2c."}};
    t[7].myths = {{"Instantaneous velocity is x divided by t.", "x/t is an average; v = dx/dt."},
                  {"Zero velocity at an instant means zero acceleration.",
                   "A ball at the top of its path has v = 0 and a = g."},
                  {"The speedometer reading is an average velocity.", "It shows the instantaneous speed."}};
    // Both makers differentiate a polynomial position.
    t[7].makers = {instVelocity, instAccel};

    t[8].ideas = {"[Motion graphs] picture motion. On an x-t graph the slope is the velocity.",
                  "On a v-t graph the slope is the acceleration and the area under the line is the "
                  "displacement."};
    t[8].facts = {{"The slope of an x-t graph is the velocity.", "v = #Dx/#Dt: rise over run."},
                  {"The area under a v-t graph is the displacement.", "Area = velocity \xD7 time."},
                  {"A horizontal line on a v-t graph means a = 0.", "The velocity does not change."},
                  {"A straight sloped v-t line means constant acceleration.", "Its slope is a."}};
    t[8].myths = {{"The area under an x-t graph is the velocity.", "Velocity is the slope of the x-t graph."},
                  {"A horizontal line on an x-t graph means constant speed.",
                   "It means the body is at rest: x does not change."},
                  {"The slope of a v-t graph is the displacement.",
                   "The slope is the acceleration; the area is the displacement."}};
    // These makers take the area under a v-t line and the slope of an x-t line.
    t[8].makers = {graphArea, graphSlope};
    return d;
}

}  // namespace quiz::sample
