// Chapters 22 to 27: light, optics, relativity, quantum and nuclear physics.
#include "chapters.h"

namespace quiz::sample {

namespace {
// Approximation of pi used only by rad and deg, so every converted angle below carries its
// rounding.
constexpr double Pi = 3.14159265358979;
// Speed of light in m/s, the same value the prompt texts write out, so computed answers agree with
// the worked steps.
constexpr double C = 3.0e8;
// Planck's constant in J·s to three figures, matching the value written into the quantum chapter's
// texts and solutions.
constexpr double H = 6.63e-34;
// Held as a std::string so that expressions such as "180" + DEG compile, since one operand of +
// must be a std::string. It is appended after printed angles and passed as the unit of angle
// answers.
const std::string DEG = "\xB0";
// Degrees to radians, needed because std::sin and std::cos take radians while every angle in the
// prompts is in degrees.
double rad(double deg) { return deg * Pi / 180; }
// Radians back to degrees, applied to std::asin and std::acos results so answers come out in the
// prompts' unit.
double deg(double r) { return r * 180 / Pi; }

// Builds a converging-lens item from the thin-lens equation. Chapter 23 uses it for two topics,
// convex lens and real image, so any change here alters both.
Item lensImage(Rng& r) {
    const double f = r.oneOf({10, 15, 20});
    // The object distance is f times at least 1.5, so o > f for every pick and the image is real.
    // For example, f = 15 with factor 1.5 gives o = 22.5.
    const double o = f * r.oneOf({1.5, 2.0, 3.0, 4.0});
    // Solves the thin-lens equation for the image distance. Because o > f, 1/f − 1/o is positive
    // and so is i. Example: f = 10, o = 15 gives 1/i = 0.1 − 0.0667 = 0.0333, so i = 30 cm.
    const double i = 1 / (1 / f - 1 / o);
    // The distance as it is (22.5 cm, not a rounded 23 cm that gives another image).
    const std::string os = fixed(o, o == std::round(o) ? 0 : 1);
    // The alternative values model slips: o − f; adding the reciprocals instead of subtracting
    // them (f = 10, o = 15 gives 6 instead of 30); and o + f. The worked steps reuse os, so the
    // object distance they print is identical to the prompt's.
    return numericItem("An object stands " + os + " cm from a converging lens of focal length " + qty(f, 2, "cm") +
                           ". Where is the image?",
                       i, 2, "cm", {o - f, 1 / (1 / f + 1 / o), o + f},
                       {"1/" + sub("d", "o") + " + 1/" + sub("d", "i") + " = 1/f",
                        "1/" + sub("d", "i") + " = 1/" + num(f, 2) + " _ 1/" + os,
                        sub("d", "i") + " = " + qty(i, 2, "cm") + " (real, behind the lens)"});
}
// Builds a magnification item from a real-image distance and an object distance picked
// independently. Only the size |m| = i/o is asked, so the sign convention for inverted images
// never enters the answer.
Item magnification(Rng& r) {
    // o has four choices and i three, giving twelve combinations; for example, i = 60 and o = 20
    // yield |m| = 3.
    const double o = r.oneOf({10, 20, 30, 40}), i = r.oneOf({15, 30, 60});
    // The alternatives are the ratio turned upside down, the plain difference i − o, and the
    // product scaled down by 100.
    return numericItem("A lens forms a real image " + qty(i, 2, "cm") + " from it of an object " + qty(o, 2, "cm") +
                           " away. What is the size of the magnification?",
                       i / o, 2, "", {o / i, i - o, i * o / 100},
                       {"|m| = " + sub("d", "i") + "/" + sub("d", "o") + " = " + num(i, 2) + "/" + num(o, 2) + " = " + num(i / o, 2)});
}
}  // namespace

// Fills one chapter: overview lines first, then nine topic slots. Each topic gets statement lines,
// correct statements with short reasons, incorrect statements each with its correction, and
// optionally a list of generators that take an Rng& and return an Item. The ChapterData is
// returned by value.
ChapterData chapter22() {
    ChapterData d;
    d.overview = {"[Light] is an electromagnetic wave that travels at c = 3.00 \xD7 10^8 m/s in vacuum.",
                  "It reflects from mirrors and refracts when it enters a new medium: n = c/v."};
    // Bound by reference so that each assignment below writes into d.topics; a plain auto copy
    // would leave d's topics untouched.
    auto& t = d.topics;
    // The generator lambdas in this chapter capture nothing; each draws its values from the Rng it
    // is handed.
    t[0] = topic({"[Propagation of light]: light travels in straight lines at c = 3.00 \xD7 10^8 m/s in vacuum; it needs "
                  "no medium."},
                 {{"Light travels through a vacuum.", "No medium needed."},
                  {"Light takes about 8 minutes to reach us from the Sun.", "1.5 \xD7 10^1^1 m / c."}},
                 {{"Light needs air to travel.", "It crosses vacuum."},
                  {"Light is faster in glass than in vacuum.", "Slower."}},
                 {[](Rng& r) {
                     // One of three distances in metres; dd/C gives the travel time, e.g. 1.5e11 /
                     // 3.0e8 = 500 s.
                     const double dd = r.oneOf({3.84e8, 1.5e11, 7.8e11});
                     // The alternatives divide by c written in km/s (3.00e5) and by 343, and the
                     // third is the correct time converted to minutes.
                     return numericItem("How long does light take to travel " + num(dd, 3) + " m?", dd / C, 3, "s",
                                        {dd / 3.00e5, dd / 3.43e2, dd / C / 60},
                                        {"t = d/c = " + num(dd, 3) + " m / 3.00 \xD7 10^8 m/s = " + qty(dd / C, 3, "s")});
                 }});
    t[1] = topic({"[Illumination] E = I/r^2 falls with the square of the distance from a point source."},
                 {{"Illumination falls off as 1/r^2.", "Spread over a sphere."},
                  {"Twice as far gives a quarter of the illumination.", "1/4."}},
                 {{"Twice as far gives half the illumination.", "A quarter."},
                  {"Illumination does not depend on distance.", "1/r^2."}},
                 {[](Rng& r) {
                     // k is how many times farther the book moves. Illumination scales by 1/k², so
                     // k = 3 gives 1/9 ≈ 0.11. The alternatives use 1/k (inverse instead of
                     // inverse square), k² and 1/(2k).
                     const double k = r.oneOf({2, 3, 4});
                     return numericItem("A book is moved " + num(k, 1) + " times farther from a lamp. By what factor does its "
                                        "illumination change?",
                                        1 / (k * k), 2, "", {1 / k, k * k, 1 / (2 * k)},
                                        {"E #\xB5 1/r^2", "factor = 1/" + num(k, 1) + "^2 = " + num(1 / (k * k), 2)});
                 }});
    t[2] = topic({"[Color]: white light is a mix of wavelengths from about 400 nm (violet) to 700 nm (red)."},
                 {{"Red light has a longer wavelength than blue.", "700 vs 450 nm."},
                  {"White light is a mix of colors.", "Newton's prism."}},
                 {{"Violet light has the longest visible wavelength.", "The shortest."},
                  {"A red shirt absorbs red light.", "It reflects red."}},
                 {[](Rng& r) {
                     // Wavelength in nm, converted to metres by the 1e-9 factor in the next line
                     // before dividing into C.
                     const double l = r.oneOf({400, 500, 600, 700});
                     // f = c/λ; 500 nm gives 3.0e8 / 5.0e-7 = 6.0e14 Hz.
                     const double f = C / (l * 1e-9);
                     // The alternatives are c times λ, division by the wavelength still in nm (off
                     // by 1e9), and the correct frequency scaled down by 1e9.
                     return numericItem("What is the frequency of light of wavelength " + qty(l, 3, "nm") + "?", f, 2, "Hz",
                                        {C * l * 1e-9, C / l, f / 1e9},
                                        {"f = c/#l = 3.00 \xD7 10^8 m/s / " + num(l, 3) + " \xD7 10^-^9 m = " + qty(f, 2, "Hz")});
                 }});
    t[3] = topic({"[Reflection]: the angle of reflection equals the angle of incidence, both measured from the "
                  "normal."},
                 {{"The angle of reflection equals the angle of incidence.", "Law of reflection."},
                  {"Angles are measured from the normal.", "Perpendicular."}},
                 {{"Angles are measured from the surface.", "From the normal."},
                  {"The angle of reflection is twice the incidence.", "Equal."}},
                 {[](Rng& r) {
                     // The angle is measured from the mirror surface, so the answer is its
                     // complement 90 − a; a = 30 gives 60. The alternatives are a itself, 2a and
                     // 180 − a.
                     const double a = r.steps(20, 70, 5);
                     return numericItem("A ray strikes a mirror " + num(a, 2) + DEG + " from the surface. What is its angle of "
                                        "reflection from the normal?",
                                        90 - a, 2, DEG, {a, 2 * a, 180 - a},
                                        {"From the normal: 90" + DEG + " _ " + num(a, 2) + DEG + " = " + num(90 - a, 2) + DEG,
                                         "and reflection equals incidence."});
                 }});
    t[4] = topic({"A [plane mirror] gives an upright, virtual image as far behind the mirror as the object is in "
                  "front, the same size."},
                 {{"A plane mirror's image is virtual.", "Behind the mirror."},
                  {"The image is as far behind as the object is in front.", "Symmetry."}},
                 {{"A plane mirror's image is real.", "Virtual."},
                  {"A plane mirror makes images smaller.", "Same size."}},
                 {[](Rng& r) {
                     // Distance to the mirror. The image lies the same distance behind it, so the
                     // separation is 2·dd; 1.5 m gives 3 m. The alternatives are dd, half of it
                     // and four times it.
                     const double dd = r.steps(1, 4, 0.5);
                     return numericItem("You stand " + qty(dd, 2, "m") + " in front of a plane mirror. How far are you from your "
                                        "image?",
                                        2 * dd, 2, "m", {dd, dd / 2, 4 * dd},
                                        {"The image is " + qty(dd, 2, "m") + " behind the mirror,",
                                         "so you are " + qty(2 * dd, 2, "m") + " from it."});
                 }});
    t[5] = topic({"[Refraction]: light bends entering a new medium; Snell's law " + sub("n", "1") + " sin" + sub("#q", "1") +
                  " = " + sub("n", "2") + " sin" + sub("#q", "2") + "."},
                 {{"Light bends toward the normal entering glass.", "Larger n."},
                  {"Snell's law: " + sub("n", "1") + " sin" + sub("#q", "1") + " = " + sub("n", "2") + " sin" + sub("#q", "2") + ".",
                   "Refraction."}},
                 {{"Light bends away from the normal entering glass.", "Toward."},
                  {"Refraction changes the frequency of light.", "The speed and wavelength."}},
                 {[](Rng& r) {
                     // Incidence angle from the normal in degrees. The glass index 1.5 is fixed,
                     // both in the formula and in the prompt's n = 1.50.
                     const double a = r.oneOf({30, 40, 45, 60});
                     // Snell's law with air taken as n = 1: sin b = sin a / 1.5. The largest
                     // ratio, sin 60° / 1.5 ≈ 0.577, stays inside asin's domain. Example: a = 30
                     // gives sin b = 0.333, so b ≈ 19.5°.
                     const double b = deg(std::asin(std::sin(rad(a)) / 1.5));
                     // The alternatives divide the angle itself by 1.5, leave the ray unbent, or
                     // take the complement of the true answer. The worked step prints the sine to
                     // three decimals through fixed.
                     return numericItem("Light in air strikes glass (n = 1.50) at " + num(a, 2) + DEG +
                                            " from the normal. What is the angle of refraction?",
                                        b, 2, DEG, {a / 1.5, a, 90 - b},
                                        {"sin" + sub("#q", "2") + " = sin" + num(a, 2) + DEG + "/1.50 = " + fixed(std::sin(rad(a)) / 1.5, 3),
                                         sub("#q", "2") + " = " + num(b, 2) + DEG});
                 }});
    // Passes only the three statement lists and no generator list.
    t[6] = topic({"[Dispersion]: n depends on wavelength, so a prism spreads white light; violet bends most."},
                 {{"Violet bends more than red in a prism.", "n larger for violet."},
                  {"Rainbows come from dispersion in raindrops.", "Refraction."}},
                 {{"Red bends more than violet in a prism.", "Violet bends more."},
                  {"A prism adds colors to white light.", "It separates them."}});
    t[7] = topic({"The [index of refraction] n = c/v: water 1.33, glass about 1.5, diamond 2.42."},
                 {{"n = c/v.", "Definition."},
                  {"Light travels slower in diamond than in water.", "n larger."}},
                 {{"n = v/c.", "n = c/v."},
                  {"An index of refraction is less than 1 in glass.", "About 1.5."}},
                 {[](Rng& r) {
                     // Speed in the material is v = c/n, so n = 1.50 gives 2.0e8 m/s. The
                     // alternatives are c·n, c unchanged, and n/C scaled by 1e16.
                     const double n = r.oneOf({1.33, 1.50, 2.42});
                     return numericItem("What is the speed of light in a material with n = " + fixed(n, 2) + "?", C / n, 3, "m/s",
                                        {C * n, C, n / C * 1e16},
                                        {"v = c/n = 3.00 \xD7 10^8 m/s / " + fixed(n, 2) + " = " + qty(C / n, 3, "m/s")});
                 }});
    t[8] = topic({"[Total internal reflection] traps light in the denser medium beyond the critical angle, sin" +
                  sub("#q", "c") + " = " + sub("n", "2") + "/" + sub("n", "1") + "."},
                 {{"Total internal reflection needs light in the denser medium.", sub("n", "1") + " > " + sub("n", "2") + "."},
                  {"Optical fibres rely on total internal reflection.", "Light trapped."}},
                 {{"Total internal reflection happens entering glass from air.", "Leaving it."},
                  {"The critical angle has sin" + sub("#q", "c") + " = " + sub("n", "1") + "/" + sub("n", "2") + ".",
                   sub("n", "2") + "/" + sub("n", "1") + "."}},
                 {[](Rng& r) {
                     // Index of the material the light leaves; the light passes into air, taken as
                     // n = 1.
                     const double n = r.oneOf({1.33, 1.50, 2.42});
                     // Critical angle from sin c = 1/n. Every n here exceeds 1, so asin stays
                     // defined. Example: n = 1.50 gives sin c = 0.667 and c ≈ 41.8°.
                     const double c = deg(std::asin(1 / n));
                     // acos(1/n) in degrees equals 90 − c, so adding 3 keeps this alternative
                     // apart from the first one. The third alternative divides 90 by n.
                     return numericItem("What is the critical angle for light leaving a material of n = " + fixed(n, 2) + " into air?",
                                        c, 2, DEG, {90 - c, deg(std::acos(1 / n)) + 3, 90 / n},
                                        {"sin" + sub("#q", "c") + " = 1/n = 1/" + fixed(n, 2) + " = " + fixed(1 / n, 3),
                                         sub("#q", "c") + " = " + num(c, 2) + DEG});
                 }});
    // The filled chapter is handed back by value; its topics were written in place through the
    // reference t.
    return d;
}

// Same layout as chapter 22. Three topics pass the named functions lensImage and magnification
// instead of lambdas, so topic's generator list accepts plain functions as well.
ChapterData chapter23() {
    ChapterData d;
    d.overview = {"[Lenses and mirrors] form images. One equation serves both: 1/" + sub("d", "o") + " + 1/" + sub("d", "i") +
                      " = 1/f, with magnification m = _" + sub("d", "i") + "/" + sub("d", "o") + ".",
                  "The power of a lens is 1/f, in diopters (m^-^1)."};
    auto& t = d.topics;
    // lensImage always places the object beyond f, which matches this heading's real, inverted
    // image case.
    t[0] = topic({"A [convex lens] converges light to a focal point; an object beyond f gives a real, inverted image."},
                 {{"A convex lens converges parallel light.", "To the focal point."},
                  {"An object beyond f gives a real image.", "Inverted."}},
                 {{"A convex lens always gives virtual images.", "Real ones beyond f."},
                  {"A convex lens spreads parallel light.", "Converges it."}},
                 {lensImage});
    t[1] = topic({"A [concave lens] diverges light; it always forms a virtual, upright, smaller image. Its f is negative."},
                 {{"A concave lens always gives a virtual image.", "Upright, smaller."},
                  {"A diverging lens has a negative focal length.", "Sign rule."}},
                 {{"A concave lens can give a real image.", "Always virtual."},
                  {"A concave lens magnifies.", "It diminishes."}},
                 {[](Rng& r) {
                     // Focal-length magnitude and object distance. The diverging sign of f is
                     // applied inside the formula, not stored.
                     const double f = r.oneOf({10, 20}), o = r.oneOf({10, 20, 30});
                     // Thin-lens equation with f negative: 1/i = −1/f − 1/o is below zero for
                     // every pick, so i is negative, the virtual-image sign. Example: f = 10, o =
                     // 10 gives 1/i = −0.2 and i = −5 cm.
                     const double i = 1 / (-1 / f - 1 / o);
                     // The alternatives are the same distance with its sign dropped, −o, and −(o +
                     // f).
                     return numericItem("An object is " + qty(o, 2, "cm") + " from a diverging lens with f = _" + qty(f, 2, "cm") +
                                            ". Where is the image?",
                                        i, 2, "cm", {-i, -o, -(o + f)},
                                        {"1/" + sub("d", "i") + " = 1/f _ 1/" + sub("d", "o") + " = _1/" + num(f, 2) + " _ 1/" + num(o, 2),
                                         sub("d", "i") + " = " + qty(i, 2, "cm") + " (virtual)"});
                 }});
    t[2] = topic({"A [convex mirror] bulges outward; it gives upright, smaller, virtual images and a wide view."},
                 {{"Convex mirrors give a wide field of view.", "Shop mirrors."},
                  {"A convex mirror's image is upright.", "Virtual."}},
                 {{"A convex mirror magnifies.", "Diminishes."},
                  {"A convex mirror forms real images.", "Virtual."}});
    t[3] = topic({"A [concave mirror] converges light; f = R/2. Objects beyond f give real images."},
                 {{"A concave mirror's focal length is R/2.", "Paraxial rays."},
                  {"Shaving mirrors are concave.", "Magnify when close."}},
                 {{"A concave mirror's focal length is 2R.", "R/2."},
                  {"Concave mirrors only give virtual images.", "Real beyond f."}},
                 {[](Rng& r) {
                     // f = R/2, so R = 30 gives 15 cm. The alternatives are R, 2R and R/4.
                     const double R = r.oneOf({20, 30, 40, 60});
                     return numericItem("A concave mirror has a radius of curvature of " + qty(R, 2, "cm") +
                                            ". What is its focal length?",
                                        R / 2, 2, "cm", {R, 2 * R, R / 4},
                                        {"f = R/2 = " + qty(R, 2, "cm") + "/2 = " + qty(R / 2, 2, "cm")});
                 }});
    t[4] = topic({"The [lensmaker's equation]: 1/f = (n _ 1)(1/" + sub("R", "1") + " _ 1/" + sub("R", "2") + ")."},
                 {{"A higher index gives a shorter focal length.", "(n _ 1) larger."},
                  {"f depends on both surface radii.", "Lensmaker."}},
                 {{"f does not depend on the glass.", "On (n _ 1)."},
                  {"1/f = n(1/" + sub("R", "1") + " + 1/" + sub("R", "2") + ").", "(n _ 1)(1/" + sub("R", "1") + " _ 1/" + sub("R", "2") + ")."}},
                 {[](Rng& r) {
                     // Both surfaces share this radius, and with n = 1.50 the lensmaker factor n −
                     // 1 is 0.5.
                     const double R = r.oneOf({10, 20, 30});
                     // 1/f = 0.5 × (1/R + 1/R) = 1/R, so f equals R for every pick; R = 20 gives f
                     // = 20 cm. The alternatives R/2, 2R and 1.5R all differ from it.
                     const double f = 1 / (0.5 * 2 / R);
                     return numericItem("A symmetric biconvex lens (n = 1.50) has surfaces of radius " + qty(R, 2, "cm") +
                                            ". What is its focal length?",
                                        f, 2, "cm", {R / 2, 2 * R, 1.5 * R},
                                        {"1/f = (n _ 1)(1/R + 1/R) = 0.50 \xD7 2/" + num(R, 2), "f = " + qty(f, 2, "cm")});
                 }});
    // Reuses lensImage, so this topic and the convex-lens topic draw from the same pool of items.
    t[5] = topic({"A [real image] is formed where light really converges; it can be caught on a screen and is "
                  "inverted."},
                 {{"A real image can be shown on a screen.", "Light meets there."},
                  {"Real images from one lens are inverted.", "Rays cross."}},
                 {{"A real image can never be projected.", "It can."},
                  {"A plane mirror forms a real image.", "Virtual."}},
                 {lensImage});
    t[6] = topic({"A [virtual image] is where light only seems to come from; it cannot be projected."},
                 {{"A virtual image cannot be caught on a screen.", "No light there."},
                  {"A magnifier forms a virtual image.", "Object inside f."}},
                 {{"A virtual image can be caught on a screen.", "It cannot."},
                  {"Virtual images are always inverted.", "Upright for single elements."}});
    t[7] = topic({"[Magnification] m = _" + sub("d", "i") + "/" + sub("d", "o") + " = " + sub("h", "i") + "/" + sub("h", "o") +
                  "; negative m means inverted."},
                 {{"m = _" + sub("d", "i") + "/" + sub("d", "o") + ".", "Similar triangles."},
                  {"A negative magnification means an inverted image.", "Sign rule."}},
                 {{"A negative magnification means a smaller image.", "Inverted."},
                  {"m = " + sub("d", "o") + "/" + sub("d", "i") + ".", "m = _" + sub("d", "i") + "/" + sub("d", "o") + "."}},
                 {magnification});
    // The second statement line states the telescope formula that the generator below computes.
    t[8] = topic({"[Optical instruments]: a magnifier, a microscope (objective and eyepiece magnifications multiply) "
                  "and a telescope.",
                  "A telescope's angular magnification is M = " + sub("#q", "e") + "/" + sub("#q", "o") + " = " +
                      sub("f", "o") + "/" + sub("f", "e") + "."},
                 {{"A telescope's magnification is " + sub("f", "o") + "/" + sub("f", "e") + ".", "Angular."},
                  {"A microscope multiplies two magnifications.", "Objective \xD7 eyepiece."}},
                 {{"A telescope's magnification is " + sub("f", "e") + "/" + sub("f", "o") + ".", sub("f", "o") + "/" + sub("f", "e") + "."},
                  {"A microscope adds its two magnifications.", "Multiplies."}},
                 {[](Rng& r) {
                     // Angular magnification is fo/fe, e.g. 120 / 3.0 = 40. The alternatives are
                     // the inverted ratio, the product and the sum.
                     const double fo = r.oneOf({90, 120, 150}), fe = r.oneOf({2.5, 3.0, 5.0});
                     return numericItem("A telescope has an objective of f = " + qty(fo, 2, "cm") + " and an eyepiece of f = " +
                                            qty(fe, 2, "cm") + ". What is its magnification?",
                                        fo / fe, 2, "", {fe / fo, fo * fe, fo + fe},
                                        {"M = " + sub("f", "o") + "/" + sub("f", "e") + " = " + num(fo, 2) + "/" + num(fe, 2) + " = " +
                                         num(fo / fe, 2)});
                 }});
    return d;
}

// Five of this chapter's nine topics carry generators. Each applies a path-difference formula in
// SI units after converting nm and mm by powers of ten.
ChapterData chapter24() {
    ChapterData d;
    d.overview = {"[Light waves] interfere and diffract. Two slits, thin films and gratings all show bright and "
                  "dark fringes set by path differences of whole or half wavelengths."};
    auto& t = d.topics;
    t[0] = topic({"Light is a [wave]: Young's two-slit experiment showed interference, which particles alone cannot explain."},
                 {{"Young's experiment showed light's wave nature.", "Interference fringes."},
                  {"Visible light has wavelengths of 400 to 700 nm.", "Visible band."}},
                 {{"Interference proves light is made of particles.", "Waves."},
                  {"Visible light has wavelengths of about 1 mm.", "400_700 nm."}});
    t[1] = topic({"[Interference] of light needs coherent sources: a fixed phase relation between the waves."},
                 {{"Interference needs coherent sources.", "Fixed phase."},
                  {"Two separate bulbs give no steady fringes.", "Incoherent."}},
                 {{"Any two lamps give steady interference fringes.", "Coherent sources only."},
                  {"Interference destroys light energy.", "It moves it."}});
    t[2] = topic({"[Constructive interference]: path difference m#l (m = 0, 1, 2...) gives a bright fringe."},
                 {{"A path difference of one #l gives a bright fringe.", "In phase."},
                  {"Constructive interference adds amplitudes.", "Crests meet crests."}},
                 {{"A path difference of #l/2 gives a bright fringe.", "A dark one."},
                  {"Constructive interference needs opposite phases.", "Same phase."}});
    t[3] = topic({"[Destructive interference]: path difference (m + ^1/^2)#l gives a dark fringe."},
                 {{"A path difference of #l/2 gives a dark fringe.", "Half a cycle."},
                  {"Destructive interference cancels equal waves.", "Crest meets trough."}},
                 {{"A path difference of #l gives a dark fringe.", "Bright."},
                  {"Destructive interference adds amplitudes.", "They cancel."}});
    t[4] = topic({"[Diffraction]: waves spread around obstacles and through openings; a single slit of width a has "
                  "its first dark fringe at sin#q = #l/a."},
                 {{"A narrower slit spreads light more.", "sin#q = #l/a."},
                  {"Diffraction is strongest when a #\xBB #l.", "Comparable sizes."}},
                 {{"A wider slit spreads light more.", "Less."},
                  {"Light never bends around obstacles.", "It diffracts."}},
                 {[](Rng& r) {
                     // Wavelength in nm and slit width in mm; the next line converts both to
                     // metres.
                     const double l = r.oneOf({500, 600}), a = r.oneOf({0.010, 0.020, 0.050});
                     // The first dark fringe is at sin θ = λ/a. The largest ratio is 600e-9 /
                     // 1.0e-5 = 0.06, well inside asin's domain, and that pick gives θ ≈ 3.44°.
                     const double th = deg(std::asin(l * 1e-9 / (a * 1e-3)));
                     // The third alternative skips both the mm conversion and asin, so it comes
                     // out about a thousandfold smaller than the answer. The other two double and
                     // halve θ.
                     return numericItem("Light of " + qty(l, 2, "nm") + " passes a slit " + qty(a, 2, "mm") +
                                            " wide. At what angle is the first dark fringe?",
                                        th, 2, DEG, {th * 2, th / 2, deg(l * 1e-9 / a)},
                                        {"sin#q = #l/a = " + num(l, 2) + " \xD7 10^-^9 / " + num(a, 2) + " \xD7 10^-^3",
                                         "#q = " + num(th, 2) + DEG});
                 }});
    t[5] = topic({"[Double slits] of spacing d give bright fringes at d sin#q = m#l; on a screen at L the spacing is "
                  "#Dy = #lL/d.",
                  "The m-th bright fringe lies at " + sub("y", "m") + " = m#lL/d from the centre."},
                 {{"Bright fringes satisfy d sin#q = m#l.", "Path difference."},
                  {"Closer slits give wider fringe spacing.", "#Dy = #lL/d."}},
                 {{"Closer slits give narrower fringes.", "Wider."},
                  {"Red light gives closer fringes than blue.", "Farther apart."}},
                 {[](Rng& r) {
                     // Wavelength in nm, screen distance in m and slit spacing in mm.
                     const double l = r.oneOf({500, 600, 650}), L = r.oneOf({1.0, 2.0}), dd = r.oneOf({0.20, 0.50});
                     // Fringe spacing in metres is λL/d. For example, 600 nm, 2.0 m and 0.50 mm
                     // give 600e-9 × 2 / 5e-4 = 2.4e-3 m.
                     const double y = l * 1e-9 * L / (dd * 1e-3);
                     // The answer is y × 1000, in mm (2.4 in the example). The alternatives are
                     // twice that, y × 100 (the value in cm) and y × 1e6 (the value in
                     // micrometres).
                     return numericItem("Light of " + qty(l, 2, "nm") + " falls on slits " + qty(dd, 2, "mm") + " apart; the screen is " +
                                            qty(L, 2, "m") + " away. What is the fringe spacing?",
                                        y * 1000, 2, "mm", {y * 2000, y * 100, y * 1e6},
                                        {"#Dy = #lL/d = " + num(l, 2) + " \xD7 10^-^9 \xD7 " + num(L, 2) + " / " + num(dd, 2) +
                                             " \xD7 10^-^3 m",
                                         "= " + qty(y * 1000, 2, "mm")});
                 }});
    t[6] = topic({"[Thin films] (soap bubbles, oil) reflect from both surfaces; the reflected waves interfere and show "
                  "colors."},
                 {{"Soap-bubble colors come from thin-film interference.", "Two reflections."},
                  {"Reflection from a denser medium flips the phase.", "Half a wavelength."}},
                 {{"Soap-bubble colors come from pigments.", "Interference."},
                  {"Reflection never changes a wave's phase.", "It can flip it."}},
                 {[](Rng& r) {
                     // For a coating of n = 1.38 on glass, both reflections flip phase, so the
                     // thinnest cancelling thickness is λ/(4n); 550 nm gives 550 / 5.52 ≈ 99.6 nm.
                     // The alternatives are λ/4 ignoring n, λ/(2n) and λ/n.
                     const double l = r.oneOf({500, 550, 600});
                     return numericItem("What is the thinnest coating (n = 1.38, on glass) that cancels reflected light of " +
                                            qty(l, 2, "nm") + "?",
                                        l / (4 * 1.38), 2, "nm", {l / 4, l / (2 * 1.38), l / 1.38},
                                        {"Both reflections flip, so t = #l/4n",
                                         "t = " + num(l, 2) + " nm / (4 \xD7 1.38) = " + qty(l / (4 * 1.38), 2, "nm")});
                 }});
    t[7] = topic({"An [air wedge] between two glass plates shows parallel fringes; each fringe means the gap grows "
                  "by #l/2."},
                 {{"Adjacent air-wedge fringes differ in gap by #l/2.", "The path difference is twice the gap."},
                  {"The wedge's contact edge is dark.", "Phase flip."}},
                 {{"Adjacent air-wedge fringes differ in gap by #l.", "#l/2."},
                  {"The contact edge of an air wedge is bright.", "Dark."}},
                 {[](Rng& r) {
                     // n counts dark fringes past the contact line; each one adds λ/2 of gap.
                     const double n = r.steps(10, 40, 5), l = r.oneOf({500, 600});
                     // The gap n·λ/2 is in nm and is divided by 1000 for the answer's unit; 20
                     // fringes at 500 nm give 5000 nm, shown as 5. The alternatives use a full λ
                     // per fringe, λ/4 per fringe, and the nm value without the division.
                     return numericItem("An air wedge lit by " + qty(l, 2, "nm") + " light shows " + num(n, 2) +
                                            " dark fringes past the contact line. How thick is the gap there?",
                                        n * l / 2 / 1000, 2, "!m", {n * l / 1000, n * l / 4 / 1000, n * l / 2},
                                        {"Each fringe adds #l/2 to the gap:",
                                         "t = " + num(n, 2) + " \xD7 " + num(l, 2) + " nm / 2 = " + qty(n * l / 2 / 1000, 2, "!m")});
                 }});
    t[8] = topic({"A [diffraction grating] of many slits, spacing d, gives sharp maxima at d sin#q = m#l."},
                 {{"A grating gives sharper maxima than two slits.", "Many slits."},
                  {"Grating maxima satisfy d sin#q = m#l.", "Same as two slits."}},
                 {{"More slits make the maxima broader.", "Sharper."},
                  {"A grating sends all colors to the same angle.", "Spreads them."}},
                 {[](Rng& r) {
                     // Grating density in lines per mm and wavelength in nm.
                     const double lines = r.oneOf({300, 500, 600}), l = r.oneOf({500, 600});
                     // d = 1/(lines × 1000) m, so first order has sin θ = λ/d = λ·lines·1000. The
                     // largest product, 600 nm at 600 lines/mm, is 0.36, so asin stays defined for
                     // every pick; that case gives θ ≈ 21.1°.
                     const double th = deg(std::asin(l * 1e-9 * lines * 1000));
                     // The alternatives are half the angle, twice the angle and its complement.
                     // The worked step prints sin θ to three decimals.
                     return numericItem("A grating has " + num(lines, 3) + " lines per mm. At what angle is the first-order maximum of " +
                                            qty(l, 2, "nm") + " light?",
                                        th, 2, DEG, {th / 2, 2 * th, 90 - th},
                                        {"d = 1/" + num(lines, 3) + " mm; sin#q = #l/d = " + fixed(l * 1e-9 * lines * 1000, 3),
                                         "#q = " + num(th, 2) + DEG});
                 }});
    return d;
}

// The Lorentz factor is defined once and shared by the time-dilation and length-contraction
// generators; the other generators here need no capture.
ChapterData chapter25() {
    ChapterData d;
    d.overview = {"Special [relativity] rests on two postulates: the laws of physics are the same in every inertial "
                  "frame, and light travels at c in every frame.",
                  "Moving clocks run slow, moving lengths shrink, and E = mc^2."};
    auto& t = d.topics;
    // Lorentz factor 1/√(1 − b²) for a speed b given as a fraction of c. b must stay below 1; the
    // picks 0.6 and 0.8 give 1.25 and 1.667.
    auto gam = [](double b) { return 1 / std::sqrt(1 - b * b); };
    t[0] = topic({"The [speed of light] c = 3.00 \xD7 10^8 m/s is the same for every observer and is the top speed "
                  "for matter and signals."},
                 {{"Every observer measures the same speed of light.", "Postulate."},
                  {"No material body reaches the speed of light.", "Infinite energy."}},
                 {{"Light from a moving source moves faster than c.", "Still c."},
                  {"Spaceships can exceed c with enough fuel.", "They cannot."}});
    t[1] = topic({"The [Michelson-Morley experiment] found no ether wind: light's speed did not depend on the Earth's "
                  "motion."},
                 {{"Michelson and Morley found no ether wind.", "Null result."},
                  {"Their experiment used interference of light.", "Interferometer."}},
                 {{"Michelson and Morley measured the ether wind.", "Null result."},
                  {"Their experiment showed light needs a medium.", "No ether found."}});
    t[2] = topic({"[Special relativity]: the laws of physics are the same in all inertial frames; simultaneity is "
                  "relative."},
                 {{"Simultaneity depends on the observer.", "Relative."},
                  {"Physics laws are the same in all inertial frames.", "First postulate."}},
                 {{"Two events simultaneous for one are for all.", "Not for all."},
                  {"There is one preferred rest frame.", "None."}});
    t[3] = topic({"[Relativistic velocities] add as u = (v + u')/(1 + vu'/c^2), so no sum exceeds c."},
                 {{"Relativistic velocity addition never exceeds c.", "Formula."},
                  {"At low speeds velocities simply add.", "vu'/c^2 tiny."}},
                 {{"0.6c plus 0.6c gives 1.2c.", "0.88c."},
                  {"Velocities add as u = v + u' at all speeds.", "Only at low speeds."}},
                 {[](Rng& r) {
                     // Both speeds are fractions of c, so c² drops out of the addition formula.
                     const double v = r.oneOf({0.5, 0.6, 0.8}), u = r.oneOf({0.5, 0.6});
                     // Relativistic velocity addition with c = 1: 0.6 and 0.6 give 1.2 / 1.36 ≈
                     // 0.882, the 0.88c quoted in the topic's false statement. The largest pick,
                     // 0.8 and 0.6, gives 1.4 / 1.48 ≈ 0.946, still below 1.
                     const double w = (v + u) / (1 + v * u);
                     // The alternatives are the Galilean sum v + u (above 1 for several picks),
                     // the mean and the product.
                     return numericItem("A ship moving at " + num(v, 2) + "c fires a probe forward at " + num(u, 2) +
                                            "c relative to itself. How fast is the probe seen from Earth (in units of c)?",
                                        w, 2, "c", {v + u, (v + u) / 2, v * u},
                                        {"u = (v + u')/(1 + vu'/c^2) = " + num(v + u, 2) + "c/" + fixed(1 + v * u, 2),
                                         "= " + num(w, 2) + "c"});
                 }});
    t[4] = topic({"[Time dilation]: a moving clock runs slow, #Dt = #g#" "D" + sub("t", "0") + " with #g = 1/#\xD6(1 _ v^2/c^2)."},
                 {{"A moving clock runs slow.", "Dilation."},
                  {"#g is always at least 1.", "v < c."}},
                 {{"A moving clock runs fast.", "Slow."},
                  {"#g can be less than 1.", "Never."}},
                 {[gam](Rng& r) {
                     // This lambda captures gam, because a lambda can only use a local of the
                     // enclosing function that it captures. b is again a fraction of c.
                     const double b = r.oneOf({0.6, 0.8});
                     const double t0 = r.oneOf({2, 5, 10});
                     // The dilated time is t0·γ, so t0 = 10 s at 0.6c gives 12.5 s. The
                     // alternatives divide by γ, keep t0, or multiply by b.
                     return numericItem("A clock moving at " + num(b, 2) + "c ticks off " + qty(t0, 2, "s") +
                                            " in its own frame. How long does this take for us?",
                                        t0 * gam(b), 2, "s", {t0 / gam(b), t0, t0 * b},
                                        {"#g = 1/#\xD6(1 _ " + num(b * b, 2) + ") = " + num(gam(b), 3),
                                         "#Dt = #g#D" + sub("t", "0") + " = " + qty(t0 * gam(b), 2, "s")});
                 }});
    t[5] = topic({"[Length contraction]: a moving rod is shorter along its motion, L = " + sub("L", "0") + "/#g."},
                 {{"A moving rod is shorter along its motion.", "Contraction."},
                  {"Lengths across the motion do not change.", "Only along it."}},
                 {{"A moving rod is longer along its motion.", "Shorter."},
                  {"Lengths across the motion shrink too.", "Only along it."}},
                 {[gam](Rng& r) {
                     // The contracted length is L0/γ, so 100 m at 0.8c gives 100 / 1.667 = 60 m.
                     // The alternatives multiply by γ, keep the rest length, or take L0·b.
                     const double b = r.oneOf({0.6, 0.8}), L0 = r.oneOf({10, 50, 100});
                     return numericItem("A ship " + qty(L0, 2, "m") + " long at rest flies past at " + num(b, 2) +
                                            "c. What length do we measure?",
                                        L0 / gam(b), 2, "m", {L0 * gam(b), L0, L0 * b},
                                        {"L = " + sub("L", "0") + "/#g = " + num(L0, 2) + " m / " + num(gam(b), 3) + " = " +
                                         qty(L0 / gam(b), 2, "m")});
                 }});
    t[6] = topic({"[Relativistic mass] and momentum: p = #gmv grows without bound as v nears c."},
                 {{"Relativistic momentum is #gmv.", "Grows without bound."},
                  {"Pushing a body near c raises its speed less and less.", "#g rises."}},
                 {{"Relativistic momentum is mv at all speeds.", "#gmv."},
                  {"A constant force can push a body past c.", "Never."}});
    t[7] = topic({"[Mass and energy]: rest energy E = mc^2; 1 kg is equivalent to 9.0 \xD7 10^1^6 J."},
                 {{"E = mc^2.", "Rest energy."},
                  {"A tiny mass holds a huge energy.", "c^2 is large."}},
                 {{"E = mc.", "E = mc^2."},
                  {"Mass and energy are unrelated.", "E = mc^2."}},
                 {[](Rng& r) {
                     // Rest energy mc² with C in m/s, so 0.001 kg gives 9.0e13 J. The alternatives
                     // are m·c, half the value, and a value a thousand times too large.
                     const double m = r.oneOf({0.001, 0.010, 1.0});
                     return numericItem("What is the rest energy of " + qty(m, 2, "kg") + " of matter?", m * C * C, 2, "J",
                                        {m * C, m * C * C / 2, m * C * C * 1000},
                                        {"E = mc^2 = " + num(m, 2) + " kg \xD7 (3.00 \xD7 10^8 m/s)^2 = " + qty(m * C * C, 2, "J")});
                 }});
    t[8] = topic({"The [Doppler effect] for light: a receding source is red-shifted, an approaching one "
                  "blue-shifted; astronomers use it to measure star speeds."},
                 {{"Light from receding galaxies is red-shifted.", "Longer #l."},
                  {"An approaching source is blue-shifted.", "Shorter #l."}},
                 {{"Receding galaxies are blue-shifted.", "Red-shifted."},
                  {"The Doppler shift of light changes its speed.", "Its frequency."}});
    return d;
}

// Its generators combine H and C, an electron mass and 1.6e-19 as the joule size of one
// electron-volt.
ChapterData chapter26() {
    ChapterData d;
    d.overview = {"[Quantum physics]: light comes in photons of energy E = hf, and particles have wavelengths "
                  "#l = h/p. Atoms absorb and emit light in fixed amounts.",
                  "h = 6.63 \xD7 10^-^3^4 J\xB7s."};
    auto& t = d.topics;
    t[0] = topic({"[Quanta]: energy comes in packets E = hf; Planck's constant h = 6.63 \xD7 10^-^3^4 J\xB7s."},
                 {{"A photon's energy is hf.", "Planck."},
                  {"Blue photons carry more energy than red ones.", "Higher f."}},
                 {{"Red photons carry more energy than blue ones.", "Less."},
                  {"A photon's energy is h/f.", "hf."}},
                 {[](Rng& r) {
                     // Wavelength in nm, converted to metres in the next line.
                     const double l = r.oneOf({400, 500, 600, 700});
                     // E = hc/λ, so 500 nm gives 6.63e-34 × 3.0e8 / 5.0e-7 ≈ 3.98e-19 J.
                     const double e = H * C / (l * 1e-9);
                     // The alternatives are the formula inverted, the energy with λ left in nm,
                     // and the correct energy divided by 1.6e-19, i.e. its value in eV.
                     return numericItem("What is the energy of a photon of wavelength " + qty(l, 3, "nm") + "?", e, 2, "J",
                                        {H * l * 1e-9 / C, H * C / l, e / 1.6e-19},
                                        {"E = hc/#l = 6.63 \xD7 10^-^3^4 \xD7 3.00 \xD7 10^8 / " + num(l, 3) + " \xD7 10^-^9",
                                         "= " + qty(e, 2, "J")});
                 }});
    t[1] = topic({"The [photoelectric effect]: light frees electrons only above a threshold frequency; " +
                  sub("KE", "max") + " = hf _ #f (#f the work function)."},
                 {{"Below the threshold frequency no electrons leave.", "Whatever the intensity."},
                  {sub("KE", "max") + " = hf _ #f.", "Einstein."}},
                 {{"Brighter dim-red light frees faster electrons.", "More only above threshold, not faster."},
                  {sub("KE", "max") + " grows with light intensity.", "With frequency."}},
                 {[](Rng& r) {
                     // Photon energy e ranges from 3.0 to 5.0 eV and the work function w from 2.0
                     // to 2.5 eV, so e − w is at least 0.5 eV for every pick; 4.0 − 2.3 gives 1.7
                     // eV. The alternatives are the sum, e alone and w alone.
                     const double e = r.oneOf({3.0, 3.5, 4.0, 5.0}), w = r.oneOf({2.0, 2.3, 2.5});
                     return numericItem("Photons of " + qty(e, 2, "eV") + " strike a metal of work function " + qty(w, 2, "eV") +
                                            ". What is the maximum kinetic energy of the electrons?",
                                        e - w, 2, "eV", {e + w, e, w},
                                        {sub("KE", "max") + " = hf _ #f = " + num(e, 2) + " eV _ " + num(w, 2) + " eV = " +
                                         qty(e - w, 2, "eV")});
                 }});
    t[2] = topic({"The [de Broglie wavelength] of a particle is #l = h/p = h/mv."},
                 {{"A particle's wavelength is h/p.", "de Broglie."},
                  {"Faster electrons have shorter wavelengths.", "Larger p."}},
                 {{"Faster electrons have longer wavelengths.", "Shorter."},
                  {"Only light has a wavelength.", "Matter too."}},
                 {[](Rng& r) {
                     // Electron speed in m/s.
                     const double v = r.oneOf({1.0e6, 2.0e6, 5.0e6});
                     // λ = h/(mv) with the electron mass quoted in the prompt; 2.0e6 m/s gives
                     // 6.63e-34 / 1.822e-24 ≈ 3.64e-10 m.
                     const double l = H / (9.11e-31 * v);
                     // The alternatives are the inverse ratio, the product h·m·v and the answer
                     // times 1000.
                     return numericItem("What is the de Broglie wavelength of an electron (m = 9.11 \xD7 10^-^3^1 kg) moving at " +
                                            qty(v, 2, "m/s") + "?",
                                        l, 2, "m", {9.11e-31 * v / H, H * 9.11e-31 * v, l * 1000},
                                        {"#l = h/mv = 6.63 \xD7 10^-^3^4 / (9.11 \xD7 10^-^3^1 \xD7 " + num(v, 2) + ")",
                                         "= " + qty(l, 2, "m")});
                 }});
    t[3] = topic({"[Waves and particles]: light and matter show both natures; which one appears depends on the "
                  "experiment."},
                 {{"Electrons can show interference.", "Waves."},
                  {"Light can act as particles.", "Photons."}},
                 {{"Electrons never show interference.", "They do."},
                  {"Light is only a wave.", "Also photons."}});
    t[4] = topic({"[X-rays] are short-wavelength photons made when fast electrons strike a target; the shortest "
                  "wavelength is #l = hc/eV."},
                 {{"X-rays are electromagnetic waves.", "Photons."},
                  {"A higher tube voltage gives a shorter minimum #l.", "hc/eV."}},
                 {{"X-rays are charged particles.", "Photons."},
                  {"A higher tube voltage gives longer X-rays.", "Shorter."}},
                 {[](Rng& r) {
                     // Tube voltage in volts; the prompt shows it divided by 1000 next to the kV
                     // unit.
                     const double v = r.oneOf({20e3, 30e3, 50e3});
                     // The shortest wavelength is hc/(eV), with eV the electron's energy in
                     // joules; 30e3 V gives 1.989e-25 / 4.8e-15 ≈ 4.14e-11 m.
                     const double l = H * C / (1.6e-19 * v);
                     // Only two alternatives are listed here: a value a thousand times too large
                     // and one that drops c. The worked steps print hc and eV separately before
                     // the final division.
                     return numericItem("What is the shortest X-ray wavelength from a tube at " + qty(v / 1000, 2, "kV") + "?",
                                        l, 2, "m", {l * 1000, H / (1.6e-19 * v)},
                                        {"#l = hc/eV, with",
                                         "hc = 6.63 \xD7 10^-^3^4 J\xB7s \xD7 3.00 \xD7 10^8 m/s = " + num(H * C, 3) + " J\xB7m",
                                         "eV = 1.60 \xD7 10^-^1^9 C \xD7 " + num(v, 2) + " V = " + num(1.6e-19 * v, 2) + " J",
                                         "#l = " + num(H * C, 3) + " J\xB7m / " + num(1.6e-19 * v, 2) + " J = " + qty(l, 2, "m")});
                 }});
    t[5] = topic({"The [Compton effect]: an X-ray photon scattered by an electron loses energy, #D#l = (h/mc)(1 _ cos#q)."},
                 {{"Compton-scattered X-rays have a longer #l.", "Lost energy."},
                  {"The Compton shift is largest at 180" + DEG + ".", "1 _ cos#q = 2."}},
                 {{"Compton-scattered X-rays have a shorter #l.", "Longer."},
                  {"The Compton shift is largest at 0" + DEG + ".", "Zero there."}},
                 {[](Rng& r) {
                     // Scattering angle in degrees, converted with rad before std::cos.
                     const double th = r.oneOf({60, 90, 180});
                     // Compton shift (h/mc)(1 − cos θ), with h/mc fixed at 2.43e-12 m as the
                     // prompt states. 60° gives 1.215e-12 m and 180° gives twice 2.43e-12 m.
                     const double dl = 2.43e-12 * (1 - std::cos(rad(th)));
                     // The alternatives use 1 + cos θ, the bare h/mc value, and h/mc times cos θ.
                     return numericItem("By how much does an X-ray's wavelength grow when it scatters at " + num(th, 3) + DEG +
                                            " from an electron (h/mc = 2.43 \xD7 10^-^1^2 m)?",
                                        dl, 2, "m", {2.43e-12 * (1 + std::cos(rad(th))), 2.43e-12, 2.43e-12 * std::cos(rad(th))},
                                        {"#D#l = (h/mc)(1 _ cos#q) = 2.43 \xD7 10^-^1^2 \xD7 (1 _ cos " + num(th, 3) + DEG + ")",
                                         "= " + qty(dl, 2, "m")});
                 }});
    t[6] = topic({"The [Bohr atom]: electrons move in allowed orbits with L = nh/2#p and jump between them emitting "
                  "photons hf = " + sub("E", "i") + " _ " + sub("E", "f") + "."},
                 {{"Bohr orbits have quantized angular momentum.", "nh/2#p."},
                  {"A jump to a lower orbit emits a photon.", "Energy difference."}},
                 {{"Electrons radiate while in a Bohr orbit.", "Only when jumping."},
                  {"A jump to a higher orbit emits a photon.", "Absorbs one."}});
    t[7] = topic({"The [hydrogen atom] has levels " + sub("E", "n") + " = _13.6 eV/n^2; its ionization energy is 13.6 eV."},
                 {{"Hydrogen's ground state is _13.6 eV.", "n = 1."},
                  {"Ionizing hydrogen from n = 1 needs 13.6 eV.", "To E = 0."}},
                 {{"Hydrogen's levels grow as n^2.", "As 1/n^2."},
                  {"Hydrogen's ground state is +13.6 eV.", "_13.6 eV."}},
                 {[](Rng& r) {
                     // n is an integer upper level from r.range(2, 4); std::to_string prints it
                     // without decimals in the prompt and the steps.
                     const int n = r.range(2, 4);
                     // 1.0 / (n * n) forces floating-point division; with int n, 1 / (n * n) would
                     // truncate to 0 and every answer would become 13.6. The energy from n = 1 is
                     // 13.6(1 − 1/n²), so n = 2 gives 10.2 eV and n = 3 gives 12.09 eV.
                     const double e = 13.6 * (1 - 1.0 / (n * n));
                     // The alternatives are the magnitude of level n alone, the full ionization
                     // energy, and 13.6/n.
                     return numericItem("What photon energy lifts a hydrogen atom from n = 1 to n = " + std::to_string(n) + "?", e, 3, "eV",
                                        {13.6 / (n * n), 13.6, 13.6 / n},
                                        {"#DE = 13.6 eV (1 _ 1/" + std::to_string(n * n) + ") = " + qty(e, 3, "eV")});
                 }});
    t[8] = topic({"[Atomic spectra]: each element emits and absorbs its own set of wavelengths, a fingerprint."},
                 {{"Each element has its own line spectrum.", "Fingerprint."},
                  {"A gas absorbs the lines it can emit.", "Same levels."}},
                 {{"All elements have the same spectrum.", "Each has its own."},
                  {"A hot dense solid gives a line spectrum.", "A continuous one."}});
    return d;
}

// Only the binding-energy and half-life topics carry generators, and the half-life topic carries
// two.
ChapterData chapter27() {
    ChapterData d;
    d.overview = {"The [nucleus] holds protons and neutrons bound by the strong force. Unstable nuclei decay by "
                  "#a, #b and #g emission; fission and fusion release nuclear energy."};
    auto& t = d.topics;
    t[0] = topic({"The [binding energy] is the energy needed to split a nucleus into its nucleons; it shows as a mass "
                  "defect, E = #Dmc^2. 1 u = 931.5 MeV."},
                 {{"A nucleus weighs less than its separate nucleons.", "Mass defect."},
                  {"1 u of mass is equivalent to 931.5 MeV.", "E = mc^2."}},
                 {{"A nucleus weighs more than its nucleons.", "Less."},
                  {"Binding energy is released when a nucleus is split.", "It must be supplied."}},
                 {[](Rng& r) {
                     // Mass defect in atomic mass units.
                     const double dm = r.oneOf({0.0024, 0.0304, 0.0989});
                     // Binding energy is Δm × 931.5 MeV/u, so 0.0304 u gives ≈ 28.3 MeV. The
                     // alternatives are half the answer, Δm times 9e16 (c² in SI) without
                     // converting u to kg, and Δm unchanged.
                     return numericItem("A nucleus has a mass defect of " + num(dm, 3) + " u. What is its binding energy?",
                                        dm * 931.5, 3, "MeV", {dm * 931.5 / 2, dm * 9e16, dm},
                                        {"E = #Dm \xD7 931.5 MeV/u = " + num(dm, 3) + " \xD7 931.5 = " + qty(dm * 931.5, 3, "MeV")});
                 }});
    t[1] = topic({"[Radioactivity]: unstable nuclei decay at random; the activity is measured in becquerels "
                  "(1 Bq = 1 decay/s)."},
                 {{"Radioactive decay is random for each nucleus.", "Only rates are predictable."},
                  {"One becquerel is one decay per second.", "Activity."}},
                 {{"Heating a sample speeds up its decay.", "No effect."},
                  {"We can predict when one nucleus will decay.", "Random."}});
    t[2] = topic({"[Alpha decay]: the nucleus emits a helium nucleus; A drops by 4 and Z by 2."},
                 {{"Alpha decay lowers Z by 2 and A by 4.", "He-4."},
                  {"Alpha particles are stopped by paper.", "Short range."}},
                 {{"Alpha decay raises Z by 2.", "Lowers."},
                  {"Alpha particles pass through lead.", "Paper stops them."}});
    t[3] = topic({"[Beta decay]: a neutron becomes a proton and emits an electron (and an antineutrino); Z rises by 1, "
                  "A stays."},
                 {{"Beta-minus decay raises Z by 1.", "n to p."},
                  {"Beta decay leaves A unchanged.", "Nucleon count."}},
                 {{"Beta-minus decay lowers A by 1.", "A stays."},
                  {"Beta particles are helium nuclei.", "Electrons."}});
    t[4] = topic({"[Gamma decay]: an excited nucleus emits a high-energy photon; A and Z do not change."},
                 {{"Gamma decay leaves A and Z unchanged.", "Photon only."},
                  {"Gamma rays are the most penetrating.", "Thick lead."}},
                 {{"Gamma decay lowers Z by 1.", "No change."},
                  {"Gamma rays are stopped by paper.", "Very penetrating."}});
    t[5] = topic({"The [half-life] is the time for half the nuclei to decay: N = " + sub("N", "0") + "(^1/^2)^t^/^T."},
                 {{"After two half-lives a quarter remains.", "(1/2)^2."},
                  {"Each isotope has its own half-life.", "Constant."}},
                 {{"After two half-lives nothing remains.", "A quarter."},
                  {"The half-life shortens as the sample shrinks.", "Constant."}},
                 {[](Rng& r) {
                     // T is the half-life in days, n a whole number of half-lives and m0 the
                     // starting mass in g. The elapsed time in the prompt is n·T, so the count of
                     // half-lives comes out exact.
                     const double T = r.oneOf({5, 8, 12}), n = r.oneOf({2, 3, 4}), m0 = r.oneOf({80, 160, 200});
                     // Remaining mass m0/2^n, so 160 g after 3 half-lives leaves 20 g.
                     const double m = m0 / std::pow(2, n);
                     // The alternatives are m0/(2n), which treats decay as linear; m0 − m, the
                     // amount that decayed; and 2m, one half-life too few. sup(fixed(n, 0)) prints
                     // n as a whole-number exponent.
                     return numericItem("A sample of " + qty(m0, 2, "g") + " has a half-life of " + qty(T, 2, "days") +
                                            ". How much is left after " + num(n * T, 2) + " days?",
                                        m, 2, "g", {m0 / (2 * n), m0 - m, m * 2},
                                        {num(n * T, 2) + " days = " + num(n, 1) + " half-lives",
                                         "m = " + num(m0, 2) + " g \xD7 (^1/^2)" + sup(fixed(n, 0)) + " = " + qty(m, 2, "g")});
                 },
                  [](Rng& r) {
                      // A second generator for the same topic, run in reverse. The count falls to
                      // 1/2^n after n·T hours and the half-life T is asked; n = 4, T = 5 gives
                      // 1/16 after 20 h, so T = 5 h.
                      const double T = r.oneOf({2, 5, 6}), n = r.oneOf({3, 4, 5});
                      // The alternatives are n·T / 2^n, n·T / 2 and the full elapsed time n·T.
                      return numericItem("A detector's count drops to 1/" + num(std::pow(2, n), 2) + " of its first value in " +
                                             qty(n * T, 2, "h") + ". What is the half-life?",
                                         T, 2, "h", {n * T / std::pow(2, n), n * T / 2, n * T},
                                         {"1/" + num(std::pow(2, n), 2) + " = (^1/^2)" + sup(fixed(n, 0)) + ": " + fixed(n, 0) +
                                              " half-lives",
                                          "T = " + qty(n * T, 2, "h") + " / " + fixed(n, 0) + " = " + qty(T, 2, "h")});
                  }});
    t[6] = topic({"A [nuclear reaction] conserves nucleon number and charge; its Q value is the energy released, "
                  "from the change in mass."},
                 {{"Nuclear reactions conserve nucleon number.", "A balances."},
                  {"Nuclear reactions conserve charge.", "Z balances."}},
                 {{"Nuclear reactions need not conserve charge.", "They must."},
                  {"Mass is always conserved in nuclear reactions.", "Mass-energy is."}});
    t[7] = topic({"[Fission] splits a heavy nucleus (U-235) into two lighter ones; [fusion] joins light nuclei. Both "
                  "release energy."},
                 {{"Fission splits heavy nuclei.", "U-235."},
                  {"The Sun is powered by fusion.", "Hydrogen to helium."}},
                 {{"The Sun is powered by fission.", "Fusion."},
                  {"Fusion splits heavy nuclei.", "Joins light ones."}});
    // The chapter's last topic passes only the three statement lists and no generator list.
    t[8] = topic({"A [nuclear reactor] sustains a controlled chain reaction; a moderator slows neutrons and control "
                  "rods absorb them."},
                 {{"Control rods absorb neutrons.", "Slow the reaction."},
                  {"A moderator slows neutrons down.", "Water, graphite."}},
                 {{"Control rods speed up the chain reaction.", "They slow it."},
                  {"A moderator absorbs all neutrons.", "It slows them."}});
    return d;
}

}  // namespace quiz::sample
