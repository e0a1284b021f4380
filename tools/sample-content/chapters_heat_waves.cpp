// Chapters 10 to 14: temperature, heat, thermodynamics, waves and sound.
#include "chapters.h"

namespace quiz::sample {

namespace {
// Hand-written value of pi, used only in chapter 14: for the spherical spreading area 4 pi r
// squared, and to turn asin results from radians into degrees.
constexpr double Pi = 3.14159265358979;
// Single-escape string appended after numbers as a unit suffix, for example after the temperature
// rise in the expansion prompt and after the shock-cone angle. It sits in an unnamed namespace, so
// it has internal linkage and is not visible to other translation units.
const std::string DEG = "\xB0";
// The escape and the letter are written as two adjacent literals because a hex escape keeps
// consuming hex digits. As one literal, the following C would be read as part of the escape
// instead of as its own character. The compiler joins the two pieces into one literal.
const std::string DC = "\xB0" "C";
}  // namespace

// Builds the temperature chapter: a two-line overview plus topics 0 to 8. Each topic comes from
// topic() and gets explanation lines, statement/reason pairs that hold, and incorrect statements
// paired with their correction. Some topics also get a list of generators, each taking an Rng and
// returning a numericItem.
ChapterData chapter10() {
    ChapterData d;
    d.overview = {"[Temperature] measures how hot a body is; at the molecular level it measures the mean "
                  "kinetic energy of the molecules.",
                  "Kelvin temperature: T = " + sub("T", "C") + " + 273. Gases obey PV = nRT."};
    // Binds a reference, so each t[i] assignment lands in d.topics. A plain auto would copy the
    // container, and the returned d would keep none of the topics.
    auto& t = d.topics;
    t[0] = topic({"[Temperature] scales: Celsius, Fahrenheit and Kelvin. T(K) = T(" + DC + ") + 273;",
                  sub("T", "F") + " = ^9/^5" + sub("T", "C") + " + 32."},
                 {{"0 K is absolute zero.", "The lowest possible temperature."},
                  {"A change of 1 " + DC + " equals a change of 1 K.", "Same size of degree."}},
                 {{"0 " + DC + " is absolute zero.", "Absolute zero is _273 " + DC + "."},
                  {"A change of 1 " + DC + " is a change of 1 " + DEG + "F.", "It is 1.8 " + DEG + "F."}},
                 {[](Rng& r) {
                     // r.steps(-40, 100, 5) supplies the Celsius value c. If it yields 20, f = 1.8
                     // × 20 + 32 = 68.
                     const double c = r.steps(-40, 100, 5);
                     const double f = 1.8 * c + 32;
                     // The answer f goes in with 3 as its digit argument, the same value used in
                     // num(c, 3). Each of the three wrong values comes from one slip: 1.8c drops
                     // the +32, (c - 32) / 1.8 applies the reverse conversion, and c + 273
                     // converts to kelvin instead. For c = 20 they are 36, about -6.7 and 293.
                     return numericItem("What is " + num(c, 3) + " " + DC + " on the Fahrenheit scale?", f, 3, DEG + "F",
                                        {1.8 * c, (c - 32) / 1.8, c + 273},
                                        {sub("T", "F") + " = ^9/^5" + sub("T", "C") + " + 32",
                                         "= 1.8 \xD7 " + num(c, 3) + " + 32 = " + num(f, 3) + " " + DEG + "F"});
                 }});
    t[1] = topic({"[Thermal expansion]: a rod of length L grows by #DL = #aL#DT; #a is the coefficient of "
                  "linear expansion in 1/" + DC + "."},
                 {{"#DL = #aL#DT.", "Linear expansion."},
                  {"Bridges have gaps to allow for expansion.", "Steel grows when warm."}},
                 {{"All materials expand by the same fraction.", "#a differs from material to material."},
                  {"A hole in a metal plate shrinks when heated.", "It grows with the plate."}},
                 {[](Rng& r) {
                     // Rail length in metres and temperature rise both come from r.steps with a
                     // spacing of 10.
                     const double L = r.steps(10, 100, 10), dT = r.steps(20, 60, 10);
                     // The steel coefficient is a fixed constant that is also spelled out
                     // literally in the prompt and in the worked step. Changing one without the
                     // others makes the text disagree with the answer.
                     const double a = 12e-6;
                     // dl is in metres. For L = 50 and dT = 40, dl = 12e-6 × 50 × 40 = 0.024 m.
                     const double dl = a * L * dT;
                     // The answer is converted to millimetres, so 0.024 m becomes 24 mm. The wrong
                     // values are a × L × 1000, which forgets the temperature rise; dl × 1e6, the
                     // micrometre figure; and dl × 100, the centimetre figure. For the example
                     // these give 0.6, 24000 and 2.4.
                     return numericItem("A steel rail (#a = 12 \xD7 10^-^6 /" + DC + ") is " + qty(L, 2, "m") +
                                            " long. By how much does it lengthen when warmed by " + num(dT, 2) + " " + DC + "?",
                                        dl * 1000, 2, "mm", {a * L * 1000, dl * 1e6, dl * 100},
                                        {"#DL = #aL#DT = 12 \xD7 10^-^6 \xD7 " + num(L, 2) + " m \xD7 " + num(dT, 2),
                                         "= " + qty(dl, 2, "m") + " = " + qty(dl * 1000, 2, "mm")});
                 }});
    // Topics 2 and 3 pass no fourth argument, so they carry no numeric question. topic() is
    // therefore called with both three and four arguments.
    t[2] = topic({"[Thermal stress]: a rod held fixed while its temperature changes feels a stress "
                  "F/A = Y#a#DT (Y is Young's modulus)."},
                 {{"A clamped rod that is heated pushes on its clamps.", "It cannot expand."},
                  {"Thermal stress is Y#a#DT.", "Strain #a#DT times Y."}},
                 {{"Thermal stress depends on the rod's length.", "Length cancels out."},
                  {"A clamped rod feels no stress when heated.", "It feels compression."}});
    t[3] = topic({"[Thermometers] use a property that changes with temperature: the length of a liquid column, "
                  "a gas pressure, an electric resistance."},
                 {{"A gas thermometer uses pressure at constant volume.", "P #\xB5 T."},
                  {"A thermometer reads its own temperature.", "It must reach equilibrium."}},
                 {{"Thermometers measure heat.", "They measure temperature."},
                  {"A thermometer reads the room at once.", "It needs time to reach equilibrium."}});
    t[4] = topic({"An [ideal gas] is made of tiny molecules that collide elastically and do not attract.",
                  "Boyle: PV constant at fixed T. Charles: V #\xB5 T at fixed P."},
                 {{"At constant T, halving V doubles P.", "Boyle's law."},
                  {"At constant P, V #\xB5 T in kelvin.", "Charles's law."}},
                 {{"At constant T, halving V halves P.", "It doubles P."},
                  {"Charles's law works with T in " + DC + ".", "Kelvin temperatures only."}},
                 {[](Rng& r) {
                     // p is in kPa, the starting volume v1 in litres, and k is the squeeze factor.
                     // The new volume v1 / k need not be whole: 2 / 3 gives about 0.67 L.
                     const double p = r.steps(100, 300, 50), v1 = r.oneOf({2, 4, 6}), k = r.oneOf({2, 3, 4});
                     // At fixed temperature P2 = p × v1 / (v1 / k) = p × k. For p = 200, v1 = 4
                     // and k = 2 the answer is 400 kPa. The wrong values are p / k (pressure
                     // falling), p × k × k and p + k: here 100, 800 and 202.
                     return numericItem("A gas at " + qty(p, 2, "kPa") + " fills " + qty(v1, 2, "L") +
                                            ". At constant temperature it is squeezed to " + qty(v1 / k, 2, "L") +
                                            ". What is its new pressure?",
                                        p * k, 2, "kPa", {p / k, p * k * k, p + k},
                                        {sub("P", "1") + sub("V", "1") + " = " + sub("P", "2") + sub("V", "2"),
                                         sub("P", "2") + " = " + num(p, 2) + " kPa \xD7 " + num(v1, 2) + " / " + num(v1 / k, 2) +
                                             " = " + qty(p * k, 2, "kPa")});
                 }});
    t[5] = topic({"The [ideal gas law]: PV = nRT with R = 8.31 J/(mol\xB7K) and T in kelvin."},
                 {{"PV = nRT.", "Ideal gas law."},
                  {"In PV = nRT the temperature is in kelvin.", "Absolute temperature."}},
                 {{"In PV = nRT the temperature may be in " + DC + ".", "It must be in kelvin."},
                  {"PV = nR/T.", "PV = nRT."}},
                 {[](Rng& r) {
                     // Moles, kelvin temperature and volume in cubic metres are each picked from
                     // three fixed values with r.oneOf.
                     const double n = r.oneOf({0.5, 1.0, 2.0}), T = r.oneOf({273, 300, 350}), V = r.oneOf({0.010, 0.020, 0.025});
                     // Pressure in pascals comes from PV = nRT with R = 8.31, the same constant
                     // printed in the topic text and the worked step. n = 1, T = 300 and V = 0.010
                     // give 8.31 × 300 / 0.010 = 249300 Pa.
                     const double P = n * 8.31 * T / V;
                     // The wrong values use a Celsius temperature (T - 273), put T in the
                     // denominator, or leave out R.
                     return numericItem("What is the pressure of " + num(n, 2) + " mol of gas at " + qty(T, 3, "K") +
                                            " in a volume of " + qty(V, 2, "m^3") + "?",
                                        P, 2, "Pa", {n * 8.31 * (T - 273) / V, n * 8.31 / (T * V), n * T / V},
                                        {"P = nRT/V = " + num(n, 2) + " \xD7 8.31 \xD7 " + num(T, 3) + " / " + num(V, 2),
                                         "= " + qty(P, 2, "Pa")});
                 }});
    t[6] = topic({"[Kinetic theory] explains pressure as molecules striking the walls, and temperature as their "
                  "mean kinetic energy."},
                 {{"Gas pressure comes from molecules hitting the walls.", "Momentum transfer."},
                  {"Hotter gas molecules move faster on average.", "KE #\xB5 T."}},
                 {{"Gas molecules attract strongly in kinetic theory.", "They do not attract."},
                  {"All molecules in a gas have the same speed.", "They have a spread of speeds."}});
    // One correction text in this topic splits an escape from the following digit 2 into two
    // adjacent literals. This is the same hex-escape rule as for DC: the digit would otherwise
    // extend the escape.
    t[7] = topic({"[Molecular speed]: " + sub("v", "rms") + " = #\xD6(3kT/m). Lighter molecules move faster at the "
                  "same temperature."},
                 {{"Lighter molecules move faster at the same T.", sub("v", "rms") + " #\xB5 1/#\xD6m."},
                  {sub("v", "rms") + " grows with #\xD6T.", sub("v", "rms") + " = #\xD6(3kT/m)."}},
                 {{"Doubling T doubles " + sub("v", "rms") + ".", "It multiplies it by #\xD6" "2."},
                  {"Heavy molecules move faster than light ones.", "Slower at the same T."}},
                 {[](Rng& r) {
                     // k is drawn only from perfect squares, so the square-root answer is a whole
                     // number: 4 gives 2, 9 gives 3, 16 gives 4.
                     const double k = r.oneOf({4, 9, 16});
                     // The unit string is empty because the answer is a ratio of speeds. The wrong
                     // values are k itself (speed taken as proportional to T), k squared and k /
                     // 2.
                     return numericItem("By what factor does the rms speed of gas molecules grow when the kelvin temperature "
                                        "is multiplied by " + num(k, 2) + "?",
                                        std::sqrt(k), 2, "", {k, k * k, k / 2},
                                        {sub("v", "rms") + " = #\xD6(3kT/m) #\xB5 #\xD6T",
                                         "factor = #\xD6" + num(k, 2) + " = " + num(std::sqrt(k), 2)});
                 }});
    t[8] = topic({"[Molecular energy]: the mean translational kinetic energy of a molecule is ^3/^2kT,",
                  "k = 1.38 \xD7 10^-^2^3 J/K (Boltzmann's constant)."},
                 {{"The mean KE of a gas molecule is ^3/^2kT.", "Depends on T only."},
                  {"At equal T, He and " + sub("O", "2") + " molecules have equal mean KE.", "^3/^2kT."}},
                 {{"Heavier molecules have more mean KE at equal T.", "Equal mean KE."},
                  {"The mean KE of a molecule is kT/3.", "It is ^3/^2kT."}},
                 {[](Rng& r) {
                     // T is picked from four kelvin values with r.oneOf.
                     const double T = r.oneOf({200, 300, 400, 600});
                     // Uses k = 1.38e-23, matching the literal in the topic text. T = 300 gives e
                     // = 1.5 × 1.38e-23 × 300 = 6.21e-21 J.
                     const double e = 1.5 * 1.38e-23 * T;
                     // The wrong values are kT, 3kT, and an energy computed from T - 273 with
                     // 1e-22 J added.
                     return numericItem("What is the mean translational kinetic energy of a gas molecule at " + qty(T, 3, "K") +
                                            "?",
                                        e, 2, "J", {1.38e-23 * T, 3 * 1.38e-23 * T, 1.5 * 1.38e-23 * (T - 273) + 1e-22},
                                        {"KE = ^3/^2kT = 1.5 \xD7 1.38 \xD7 10^-^2^3 J/K \xD7 " + qty(T, 3, "K"),
                                         "= " + qty(e, 2, "J")});
                 }});
    return d;
}

// Builds the heat chapter in the same shape as chapter10. Topics 0 and 1 share one generator, and
// topic 6 has none.
ChapterData chapter11() {
    ChapterData d;
    d.overview = {"[Heat] is energy that flows because of a temperature difference. It raises temperatures, "
                  "melts and boils substances, and travels by conduction, convection and radiation.",
                  "Q = mc#DT; Q = mL for a change of state."};
    auto& t = d.topics;
    // A captureless lambda kept in a local so that topics 0 and 1 can both list the same
    // water-heating question. It reads only its Rng argument, so each copy behaves alike.
    auto Qmc = [](Rng& r) {
        // Mass is one of four kilogram values; dT comes from r.steps(10, 60, 10).
        const double m = r.oneOf({0.50, 1.0, 2.0, 2.5}), dT = r.steps(10, 60, 10);
        // Heat in joules uses water's c = 4186, a number repeated literally in the prompt and in
        // topic 1. m = 2 and dT = 30 give 2 × 4186 × 30 = 251160 J.
        const double q = m * 4186 * dT;
        // Each wrong value leaves out one factor: the mass, the temperature rise or the specific
        // heat.
        return numericItem("How much heat raises the temperature of " + qty(m, 2, "kg") + " of water by " + num(dT, 2) +
                               " " + DC + "? (c = 4186 J/kg\xB7" + DC + ")",
                           q, 2, "J", {4186 * dT, m * dT, m * 4186},
                           {"Q = mc#DT = " + num(m, 2) + " kg \xD7 4186 J/kg\xB7" + DC + " \xD7 " + num(dT, 2) + " " + DC,
                            "= " + qty(q, 2, "J")});
    };
    // Topics 0 and 1 both receive {Qmc}, so the same kind of question appears under each.
    t[0] = topic({"[Heat] is energy in transit from hot to cold, measured in joules (1 cal = 4.186 J)."},
                 {{"Heat flows from hot to cold by itself.", "Never the other way unaided."},
                  {"One calorie is 4.186 J.", "Mechanical equivalent."}},
                 {{"A body contains heat.", "It contains internal energy; heat is energy in transit."},
                  {"Heat and temperature are the same.", "Temperature is a state; heat a flow."}},
                 {Qmc});
    t[1] = topic({"The [specific heat] c is the heat needed to warm 1 kg by 1 " + DC + ": Q = mc#DT.",
                  "Water's c = 4186 J/kg\xB7" + DC + " is very large."},
                 {{"Water has a large specific heat.", "4186 J/kg\xB7" + DC + "."},
                  {"Q = mc#DT.", "Definition of specific heat."}},
                 {{"Metals have larger specific heats than water.", "Much smaller."},
                  {"Q = mc/#DT.", "Q = mc#DT."}},
                 {Qmc});
    t[2] = topic({"[Calorimetry]: in an insulated mixture, heat lost by the hot part = heat gained by the cold part."},
                 {{"In a calorimeter heat lost equals heat gained.", "Energy conservation."},
                  {"Equal masses of water at 20 and 80 " + DC + " mix to 50 " + DC + ".", "Equal mc."}},
                 {{"Mixing water at 20 and 80 " + DC + " gives 100 " + DC + ".", "It gives 50 " + DC + "."},
                  {"The final temperature is always the mean of the two.", "Only for equal mc."}},
                 {[](Rng& r) {
                     // Two water masses: m1 at a cool temperature from r.steps(10, 30, 5) and m2
                     // at a warm one from r.steps(60, 90, 10).
                     const double m1 = r.oneOf({1, 2, 3}), t1 = r.steps(10, 30, 5), m2 = r.oneOf({1, 2}), t2 = r.steps(60, 90, 10);
                     // The specific heat cancels because both parts are water, leaving a
                     // mass-weighted mean. m1 = 2 at 20 and m2 = 1 at 80 give (40 + 80) / 3 = 40
                     // degrees.
                     const double tf = (m1 * t1 + m2 * t2) / (m1 + m2);
                     // The wrong values are the plain mean, the temperature difference, and the
                     // weighted mean with each mass paired with the other temperature.
                     return numericItem(qty(m1, 2, "kg") + " of water at " + num(t1, 2) + " " + DC + " is mixed with " +
                                            qty(m2, 2, "kg") + " at " + num(t2, 2) + " " + DC +
                                            ". What is the final temperature?",
                                        tf, 2, DC, {(t1 + t2) / 2, t2 - t1, (m1 * t2 + m2 * t1) / (m1 + m2)},
                                        {sub("m", "1") + "c(" + sub("T", "f") + " _ " + sub("T", "1") + ") = " + sub("m", "2") +
                                             "c(" + sub("T", "2") + " _ " + sub("T", "f") + ")",
                                         sub("T", "f") + " = (" + num(m1, 2) + "\xD7" + num(t1, 2) + " + " + num(m2, 2) + "\xD7" +
                                             num(t2, 2) + ")/" + num(m1 + m2, 2) + " = " + qty(tf, 2, DC)});
                 }});
    t[3] = topic({"The [mechanical equivalent of heat]: work can warm a body as heat does; 4.186 J of work equals "
                  "1 cal."},
                 {{"Work can raise a body's temperature.", "Friction warms."},
                  {"4.186 J equals one calorie.", "Joule's experiment."}},
                 {{"Work and heat cannot do the same thing.", "Both change internal energy."},
                  {"One joule equals one calorie.", "1 cal = 4.186 J."}},
                 {[](Rng& r) {
                     // Calories come from r.steps(100, 900, 100). 300 cal gives 300 × 4.186 =
                     // 1255.8 J, passed with digit argument 3.
                     const double cal = r.steps(100, 900, 100);
                     // The wrong values divide by 4.186, skip the conversion, or use a factor 100
                     // times too large.
                     return numericItem("How many joules are " + num(cal, 2) + " calories?", cal * 4.186, 3, "J",
                                        {cal / 4.186, cal, cal * 418.6},
                                        {"1 cal = 4.186 J", num(cal, 2) + " \xD7 4.186 J = " + qty(cal * 4.186, 3, "J")});
                 }});
    t[4] = topic({"The [heat of fusion] " + sub("L", "f") + " melts 1 kg at its melting point: Q = m" + sub("L", "f") +
                  ". For ice " + sub("L", "f") + " = 3.34 \xD7 10^5 J/kg."},
                 {{"Melting ice stays at 0 " + DC + ".", "The heat breaks bonds."},
                  {"Melting needs Q = m" + sub("L", "f") + ".", "Latent heat."}},
                 {{"Ice warms while it melts.", "Its temperature stays at 0 " + DC + "."},
                  {"Melting releases heat.", "Melting absorbs heat; freezing releases it."}},
                 {[](Rng& r) {
                     // Mass in kilograms; 0.5 kg needs 0.5 × 3.34e5 = 1.67e5 J.
                     const double m = r.oneOf({0.20, 0.50, 1.0, 1.5});
                     // The wrong values invert the product, use water's specific heat in place of
                     // a latent heat, or use the vaporization value from topic 5.
                     return numericItem("How much heat melts " + qty(m, 2, "kg") + " of ice at 0 " + DC + "? (" +
                                            sub("L", "f") + " = 3.34 \xD7 10^5 J/kg)",
                                        m * 3.34e5, 3, "J", {3.34e5 / m, m * 4186, m * 2.26e6},
                                        {"Q = m" + sub("L", "f") + " = " + qty(m, 2, "kg") + " \xD7 3.34 \xD7 10^5 J/kg",
                                         "= " + qty(m * 3.34e5, 3, "J")});
                 }});
    t[5] = topic({"The [heat of vaporization] " + sub("L", "v") + " boils 1 kg at its boiling point. For water " +
                  sub("L", "v") + " = 2.26 \xD7 10^6 J/kg."},
                 {{"Boiling water stays at 100 " + DC + " at sea level.", "The heat frees molecules."},
                  {"Water's " + sub("L", "v") + " is larger than its " + sub("L", "f") + ".", "2.26 MJ vs 0.334 MJ per kg."}},
                 {{"Boiling water gets hotter the longer it boils.", "Its temperature stays fixed."},
                  {"Steam condensing absorbs heat.", "It releases heat."}},
                 {[](Rng& r) {
                     // m = 0.25 gives 0.25 × 2.26e6 = 5.65e5 J.
                     const double m = r.oneOf({0.10, 0.25, 0.50, 2.0});
                     // The wrong values swap in the fusion heat, invert the product, or warm the
                     // water through 100 degrees with its specific heat instead of boiling it.
                     return numericItem("How much heat boils away " + qty(m, 2, "kg") + " of water at 100 " + DC + "? (" +
                                            sub("L", "v") + " = 2.26 \xD7 10^6 J/kg)",
                                        m * 2.26e6, 3, "J", {m * 3.34e5, 2.26e6 / m, m * 4186 * 100},
                                        {"Q = m" + sub("L", "v") + " = " + qty(m, 2, "kg") + " \xD7 2.26 \xD7 10^6 J/kg",
                                         "= " + qty(m * 2.26e6, 3, "J")});
                 }});
    // Topic 6 is the only topic in this chapter without a question generator.
    t[6] = topic({"A [change of state] (melting, freezing, boiling, condensing) happens at a fixed temperature "
                  "while heat flows."},
                 {{"Temperature stays constant during a change of state.", "Latent heat."},
                  {"Freezing water gives off heat.", "It releases m" + sub("L", "f") + "."}},
                 {{"Temperature rises steadily during melting.", "It stays constant."},
                  {"Evaporation warms the liquid left behind.", "It cools it."}});
    t[7] = topic({"[Conduction] carries heat through matter: Q/t = kA#DT/L, k being the thermal conductivity."},
                 {{"Metals are good conductors of heat.", "Free electrons."},
                  {"A thicker wall conducts less heat.", "Q/t #\xB5 1/L."}},
                 {{"A thicker wall conducts more heat.", "Less."},
                  {"Air is a good conductor of heat.", "Air is a poor conductor."}},
                 {[](Rng& r) {
                     // Area is in square metres, the temperature difference comes from r.steps(10,
                     // 30, 5), and the thickness L is in metres (0.004 to 0.008). The prompt
                     // multiplies L by 1000 to show millimetres.
                     const double A = r.oneOf({1.0, 2.0, 3.0}), dT = r.steps(10, 30, 5), L = r.oneOf({0.004, 0.005, 0.008});
                     // Heat flow in watts with k = 0.8 for glass. A = 2, dT = 20 and L = 0.005
                     // give 0.8 × 2 × 20 / 0.005 = 6400 W.
                     const double P = 0.8 * A * dT / L;
                     // The wrong values divide by the thickness in millimetres (6.4 W for the
                     // example), multiply by L instead of dividing, or drop the area. The worked
                     // step prints L in metres, while the prompt shows millimetres.
                     return numericItem("A window of glass (k = 0.80 W/m\xB7" + DC + ") has area " + qty(A, 2, "m^2") +
                                            " and thickness " + qty(L * 1000, 2, "mm") + ". The temperatures differ by " +
                                            num(dT, 2) + " " + DC + ". What is the heat flow?",
                                        P, 2, "W", {0.8 * A * dT / (L * 1000), 0.8 * A * dT * L, 0.8 * dT / L},
                                        {"Q/t = kA#DT/L = 0.80 \xD7 " + num(A, 2) + " \xD7 " + num(dT, 2) + " / " + num(L, 2),
                                         "= " + qty(P, 2, "W")});
                 }});
    t[8] = topic({"[Radiation]: every body emits electromagnetic waves, P = e#sAT^4 (Stefan-Boltzmann),",
                  "#s = 5.67 \xD7 10^-^8 W/m^2\xB7K^4. Radiation needs no medium."},
                 {{"Radiated power grows as T^4.", "Stefan-Boltzmann law."},
                  {"Heat reaches us from the Sun by radiation.", "Through empty space."}},
                 {{"Radiation needs a medium to travel.", "It crosses a vacuum."},
                  {"Doubling T doubles the radiated power.", "It multiplies it by 16."}},
                 {[](Rng& r) {
                     // The factor is only 2 or 3, so the answer is 16 or 81. The wrong values k, k
                     // squared and k cubed match linear, square and cube laws.
                     const double k = r.oneOf({2, 3});
                     return numericItem("The kelvin temperature of a hot body is multiplied by " + num(k, 1) +
                                            ". By what factor does its radiated power grow?",
                                        std::pow(k, 4), 2, "", {k, k * k, k * k * k},
                                        {"P #\xB5 T^4", "factor = " + num(k, 1) + "^4 = " + num(std::pow(k, 4), 2)});
                 }});
    return d;
}

// Builds the thermodynamics chapter. Topics 4 to 7 are text only, while topics 0 to 3 and 8 each
// carry one question.
ChapterData chapter12() {
    ChapterData d;
    d.overview = {"[Thermodynamics] follows heat Q, work W and internal energy U: #DU = Q _ W.",
                  "Heat engines turn heat into work, but never all of it: the second law sets the limit."};
    auto& t = d.topics;
    t[0] = topic({"[Heat, energy and work]: heat and work both change a system's internal energy U.",
                  "A gas expanding at constant pressure does work W = P#DV."},
                 {{"A gas expanding at constant P does work P#DV.", "Force \xD7 distance."},
                  {"Heat and work both change internal energy.", "Two ways of transfer."}},
                 {{"A gas does work when it is compressed.", "Work is done on it."},
                  {"Internal energy is the same as heat.", "Heat is a transfer."}},
                 {[](Rng& r) {
                     // Pressure in pascals comes from r.steps(100000, 300000, 50000); the volume
                     // change is in cubic metres. P = 200000 with dV = 0.005 gives 1000 J.
                     const double P = r.steps(100000, 300000, 50000), dV = r.oneOf({0.002, 0.005, 0.010});
                     // The wrong values divide instead of multiply, scale the product by 1000, or
                     // invert the quotient.
                     return numericItem("A gas at a constant " + qty(P, 2, "Pa") + " expands by " + qty(dV, 2, "m^3") +
                                            ". How much work does it do?",
                                        P * dV, 2, "J", {P / dV, P * dV * 1000, dV / P},
                                        {"W = P#DV = " + qty(P, 2, "Pa") + " \xD7 " + qty(dV, 2, "m^3") + " = " +
                                             qty(P * dV, 2, "J")});
                 }});
    t[1] = topic({"The [first law]: #DU = Q _ W (Q heat added to the system, W work done by the system)."},
                 {{"#DU = Q _ W.", "Energy conservation."},
                  {"Heat added without work raises U by Q.", "W = 0."}},
                 {{"#DU = Q + W when W is work done by the gas.", "#DU = Q _ W."},
                  {"The first law allows energy to be created.", "It forbids it."}},
                 {[](Rng& r) {
                     // q comes from r.steps(200, 800, 100) and w from r.steps(50, 150, 50). Within
                     // those bounds q - w is at least 50. q = 500 and w = 100 give 400 J.
                     const double q = r.steps(200, 800, 100), w = r.steps(50, 150, 50);
                     // The wrong values add the work, reverse the sign, or ignore the work: 600,
                     // -400 and 500 for the example.
                     return numericItem("A gas absorbs " + qty(q, 2, "J") + " of heat and does " + qty(w, 2, "J") +
                                            " of work. What is the change in its internal energy?",
                                        q - w, 2, "J", {q + w, w - q, q},
                                        {"#DU = Q _ W = " + num(q, 2) + " J _ " + num(w, 2) + " J = " + qty(q - w, 2, "J")});
                 }});
    t[2] = topic({"A [heat engine] takes heat " + sub("Q", "h") + " from a hot reservoir, does work W and rejects " +
                      sub("Q", "c") + ";",
                  "its efficiency is e = W/" + sub("Q", "h") + " = 1 _ " + sub("Q", "c") + "/" + sub("Q", "h") + "."},
                 {{"An engine's efficiency is W/" + sub("Q", "h") + ".", "Work out per heat in."},
                  {"Every heat engine rejects some heat.", "Second law."}},
                 {{"A perfect engine turns all heat into work.", "Forbidden by the second law."},
                  {"Efficiency is " + sub("Q", "c") + "/" + sub("Q", "h") + ".", "e = 1 _ " + sub("Q", "c") + "/" + sub("Q", "h") + "."}},
                 {[](Rng& r) {
                     // qh is at least 1000 and w at most 800. Within those bounds w < qh and qh -
                     // w > 0, which keeps the efficiency under 100% and the W / (Qh - W) wrong
                     // value finite.
                     const double qh = r.steps(1000, 4000, 500), w = r.steps(200, 800, 100);
                     // Efficiency is reported as a percentage. qh = 2000 and w = 500 give 25%. The
                     // wrong values are the rejected share (75%), W over the rejected heat (about
                     // 33.3%) and W over Qh + W (20%).
                     return numericItem("An engine takes in " + qty(qh, 2, "J") + " of heat and does " + qty(w, 2, "J") +
                                            " of work. What is its efficiency?",
                                        100 * w / qh, 2, "%", {100 * (qh - w) / qh, 100 * w / (qh - w), 100 * w / (qh + w)},
                                        {"e = W/" + sub("Q", "h") + " = " + num(w, 2) + " / " + num(qh, 2) + " = " +
                                             num(100 * w / qh, 2) + "%"});
                 }});
    t[3] = topic({"The [Carnot cycle] is the most efficient engine between two temperatures: e = 1 _ " + sub("T", "c") +
                  "/" + sub("T", "h") + " (kelvin)."},
                 {{"Carnot efficiency is 1 _ " + sub("T", "c") + "/" + sub("T", "h") + ".", "Kelvin temperatures."},
                  {"No engine beats a Carnot engine.", "Between the same temperatures."}},
                 {{"Carnot efficiency may use " + DC + " temperatures.", "Kelvin only."},
                  {"A Carnot engine can reach 100% efficiency.", "Only with " + sub("T", "c") + " = 0 K."}},
                 {[](Rng& r) {
                     // The hot reservoir is 500 to 800 K and the cold one 280 to 350 K. The cold
                     // maximum is below the hot minimum, so tc / th < 1 and the efficiency is
                     // positive.
                     const double th = r.steps(500, 800, 50), tc = r.steps(280, 350, 10);
                     // th = 600 and tc = 300 give 100 × (1 - 0.5) = 50%.
                     const double e = 100 * (1 - tc / th);
                     // This item passes only two wrong values: the ratio tc / th itself, and the
                     // same formula applied to Celsius temperatures. Since th - 273 is at least
                     // 227, that formula never divides by zero.
                     return numericItem("What is the Carnot efficiency of an engine working between " + qty(th, 3, "K") +
                                            " and " + qty(tc, 3, "K") + "?",
                                        e, 2, "%", {100 * tc / th, 100 * (1 - (tc - 273) / (th - 273))},
                                        {"e = 1 _ " + sub("T", "c") + "/" + sub("T", "h") + " = 1 _ " + num(tc, 3) + "/" +
                                             num(th, 3) + " = " + num(e, 2) + "%"});
                 }});
    t[4] = topic({"In an [adiabatic process] no heat flows (Q = 0), so #DU = _W: a gas that expands adiabatically "
                  "cools."},
                 {{"In an adiabatic process Q = 0.", "No heat flows."},
                  {"A gas expanding adiabatically cools.", "#DU = _W < 0."}},
                 {{"In an adiabatic process T stays constant.", "That is isothermal."},
                  {"Compressing a gas adiabatically cools it.", "It warms it."}});
    t[5] = topic({"In an [isothermal process] T is constant, so for an ideal gas #DU = 0 and Q = W."},
                 {{"In an isothermal process of an ideal gas #DU = 0.", "U depends on T."},
                  {"In an isothermal expansion Q = W.", "#DU = 0."}},
                 {{"In an isothermal process no heat flows.", "Heat flows; T stays fixed."},
                  {"An isothermal expansion raises U.", "#DU = 0."}});
    t[6] = topic({"[PV diagrams]: the work done by a gas is the area under its path on a P-V diagram."},
                 {{"Work is the area under a P-V path.", "W = #SP#DV: the sum of the strips."},
                  {"An isochoric process does no work.", "#DV = 0."}},
                 {{"Work is the slope of a P-V path.", "It is the area."},
                  {"A constant-volume process does work P#DV > 0.", "#DV = 0: no work."}});
    t[7] = topic({"The [second law]: heat does not flow by itself from cold to hot; no engine turns heat fully "
                  "into work."},
                 {{"Heat flows by itself only from hot to cold.", "Clausius."},
                  {"A refrigerator needs work to move heat out.", "Second law."}},
                 {{"A refrigerator cools a room with its door open.", "It heats the room overall."},
                  {"Some engines turn all their heat into work.", "None can."}});
    t[8] = topic({"[Entropy] S measures disorder; #DS = Q/T for reversible heat flow. The entropy of an isolated "
                  "system never decreases."},
                 {{"The entropy of an isolated system never decreases.", "Second law."},
                  {"#DS = Q/T for a reversible process.", "Definition."}},
                 {{"Entropy always decreases in natural processes.", "It increases."},
                  {"#DS = QT.", "#DS = Q/T."}},
                 {[](Rng& r) {
                     const double m = r.oneOf({0.10, 0.50, 1.0});
                     // The heat absorbed while melting is m × Lf. The temperature stays at 273 K
                     // throughout, so a single T divides it.
                     const double q = m * 3.34e5;
                     // m = 1 gives 334000 / 273 ≈ 1223 J/K. The wrong values multiply by T, omit
                     // T, or divide by 373 instead.
                     return numericItem("What is the entropy change when " + qty(m, 2, "kg") + " of ice melts at 273 K? (" +
                                            sub("L", "f") + " = 3.34 \xD7 10^5 J/kg)",
                                        q / 273, 2, "J/K", {q * 273, q, q / 373},
                                        {"#DS = Q/T = m" + sub("L", "f") + "/T", "= " + num(q, 3) + " J / 273 K = " +
                                                                                    qty(q / 273, 2, "J/K")});
                 }});
    return d;
}

// Builds the waves chapter. Topics 0, 3, 4, 5 and 7 are text only.
ChapterData chapter13() {
    ChapterData d;
    d.overview = {"A [wave] carries energy from place to place without carrying matter along.",
                  "Speed, frequency and wavelength are tied by v = f#l."};
    auto& t = d.topics;
    t[0] = topic({"In a [transverse wave] the medium moves across the direction of travel; in a [longitudinal "
                  "wave] along it."},
                 {{"Sound in air is a longitudinal wave.", "Compressions and rarefactions."},
                  {"A wave on a string is transverse.", "The string moves sideways."}},
                 {{"A wave carries matter along with it.", "Only energy."},
                  {"Sound in air is a transverse wave.", "It is longitudinal."}});
    t[1] = topic({"The [frequency] f counts cycles per second (Hz); the [wavelength] #l is the length of one cycle."},
                 {{"f = 1/T.", "Cycles per second."},
                  {"At fixed speed, higher f means shorter #l.", "v = f#l."}},
                 {{"At fixed speed, higher f means longer #l.", "Shorter."},
                  {"Wavelength is measured in Hz.", "In metres."}},
                 {[](Rng& r) {
                     // Speed and frequency come from small fixed lists. f = 0.5 makes the
                     // wavelength twice the speed figure: v = 4 gives 8 m.
                     const double v = r.oneOf({2, 4, 6, 8}), f = r.oneOf({0.5, 2, 4, 5});
                     // Only two wrong values here, v × f and f / v: 2 and 0.125 for the example.
                     return numericItem("A wave travels at " + qty(v, 2, "m/s") + " with a frequency of " + qty(f, 2, "Hz") +
                                            ". What is its wavelength?",
                                        v / f, 2, "m", {v * f, f / v},
                                        {"#l = v/f = " + qty(v, 2, "m/s") + " / " + qty(f, 2, "Hz") + " = " + qty(v / f, 2, "m")});
                 }});
    t[2] = topic({"[Wave speed] v = f#l depends on the medium. On a string v = #\xD6(F/#m), F the tension and #m the "
                  "mass per length."},
                 {{"Wave speed is set by the medium.", "Not by the source."},
                  {"A tighter string carries faster waves.", "v = #\xD6(F/#m)."}},
                 {{"A higher frequency wave travels faster on a string.", "Speed is set by the string."},
                  {"v = #\xD6(#m/F) on a string.", "v = #\xD6(F/#m)."}},
                 {[](Rng& r) {
                     // Tension is in newtons and mass per length mu is in kg/m. The prompt shows
                     // mu × 1000 as grams per metre, so 0.005 appears as 5 g.
                     const double F = r.steps(20, 200, 20), mu = r.oneOf({0.005, 0.010, 0.020});
                     // F = 80 and mu = 0.005 give sqrt(16000) ≈ 126.5 m/s. The wrong values drop
                     // the root, invert the ratio, or use mu in grams (sqrt(80 / 5) = 4).
                     return numericItem("A string under " + qty(F, 2, "N") + " tension has a mass of " + num(mu * 1000, 2) +
                                            " g per metre. What is the wave speed?",
                                        std::sqrt(F / mu), 2, "m/s", {F / mu, std::sqrt(mu / F), std::sqrt(F / (mu * 1000))},
                                        {"v = #\xD6(F/#m) = #\xD6(" + num(F, 2) + " / " + num(mu, 2) + ") m/s = " +
                                             qty(std::sqrt(F / mu), 2, "m/s")});
                 }});
    t[3] = topic({"At a boundary a wave is partly [reflected]. From a fixed end the pulse comes back inverted; "
                  "from a free end upright."},
                 {{"A pulse reflected from a fixed end is inverted.", "Phase change of 180" + DEG + "."},
                  {"A pulse reflected from a free end is upright.", "No inversion."}},
                 {{"A pulse reflected from a fixed end is upright.", "Inverted."},
                  {"Reflection changes a wave's speed.", "Same medium, same speed."}});
    t[4] = topic({"[Refraction]: a wave entering a new medium changes speed and wavelength, keeps its frequency, "
                  "and bends if it meets the boundary at an angle."},
                 {{"Refraction keeps the frequency.", "Set by the source."},
                  {"Refraction changes the wave's speed.", "New medium."}},
                 {{"Refraction changes the frequency.", "Frequency stays."},
                  {"Waves never bend at a boundary.", "They refract."}});
    t[5] = topic({"[Interference]: overlapping waves add (superposition). In step they reinforce; half a cycle "
                  "apart they cancel."},
                 {{"Waves in phase interfere constructively.", "Amplitudes add."},
                  {"Overlapping waves pass through each other unchanged.", "Superposition."}},
                 {{"Two waves that meet bounce off each other.", "They pass through."},
                  {"Waves half a cycle apart reinforce.", "They cancel."}});
    t[6] = topic({"[Standing waves] form on a string fixed at both ends when L = n#l/2: nodes stand still, "
                  "antinodes swing most.",
                  "Their frequencies are " + sub("f", "n") + " = nv/2L."},
                 {{"Nodes of a standing wave are #l/2 apart.", "Half a wavelength."},
                  {"A string fixed at both ends has " + sub("f", "1") + " = v/2L.", "L = #l/2."}},
                 {{"Nodes are one wavelength apart.", "Half a wavelength."},
                  {"The fundamental on a string has #l = L.", "#l = 2L."}},
                 {[](Rng& r) {
                     // v = 200 and L = 0.5 give a fundamental of 200 / 1 = 200 Hz.
                     const double v = r.steps(100, 400, 50), L = r.oneOf({0.50, 0.80, 1.0, 1.25});
                     // The wrong values are v / L (the second harmonic, 400 Hz), v / 4L (the
                     // closed-pipe form, 100 Hz) and 2Lv.
                     return numericItem("Waves travel at " + qty(v, 2, "m/s") + " on a string " + qty(L, 2, "m") +
                                            " long fixed at both ends. What is its fundamental frequency?",
                                        v / (2 * L), 2, "Hz", {v / L, v / (4 * L), 2 * L * v},
                                        {sub("f", "1") + " = v/2L = " + num(v, 2) + " / (2 \xD7 " + num(L, 2) + ") Hz = " +
                                             qty(v / (2 * L), 2, "Hz")});
                 }});
    t[7] = topic({"[Resonance]: a system driven at its natural frequency builds up a large amplitude."},
                 {{"Driving at the natural frequency gives resonance.", "Large amplitude."},
                  {"Pushing a swing in time with it is resonance.", "Natural frequency."}},
                 {{"Resonance happens at any driving frequency.", "Only near the natural one."},
                  {"Resonance lowers the amplitude.", "It raises it."}});
    t[8] = topic({"[Wave energy]: the energy a wave carries grows with the square of its amplitude (and of its "
                  "frequency)."},
                 {{"Doubling a wave's amplitude quadruples its energy.", "E #\xB5 A^2."},
                  {"Waves carry energy, not matter.", "The medium stays."}},
                 {{"Doubling the amplitude doubles the energy.", "Quadruples."},
                  {"A wave's energy does not depend on amplitude.", "E #\xB5 A^2."}},
                 {[](Rng& r) {
                     // k = 3 gives an energy factor of 9. The wrong values 3, 6 and 27 come from
                     // linear, doubled and cubic scaling.
                     const double k = r.oneOf({2, 3, 4});
                     return numericItem("A wave's amplitude is multiplied by " + num(k, 1) +
                                            ". By what factor does the energy it carries grow?",
                                        k * k, 2, "", {k, 2 * k, k * k * k},
                                        {"E #\xB5 A^2", "factor = " + num(k, 1) + "^2 = " + num(k * k, 2)});
                 }});
    return d;
}

// Builds the sound chapter; every topic except 5 carries a question. Most use 343 m/s for the
// speed of sound. That number also appears literally in the prompts and worked steps, so it must
// be changed in both places.
ChapterData chapter14() {
    ChapterData d;
    d.overview = {"[Sound] is a longitudinal pressure wave. In air at 20 " + DC + " it travels at about 343 m/s.",
                  "Loudness is measured in decibels; pitch follows the frequency."};
    auto& t = d.topics;
    t[0] = topic({"[Sound waves] are compressions and rarefactions of a medium. Humans hear about 20 Hz to "
                  "20 000 Hz."},
                 {{"Sound is a longitudinal wave.", "Pressure variations."},
                  {"Humans hear roughly 20 Hz to 20 kHz.", "Audible range."}},
                 {{"Sound can travel through a vacuum.", "It needs a medium."},
                  {"Ultrasound is below 20 Hz.", "Above 20 kHz; below 20 Hz is infrasound."}},
                 {[](Rng& r) {
                     // Three of the frequencies divide 343 neatly: 343, 686 and 1372 Hz give 1,
                     // 0.5 and 0.25 m. 170 Hz gives about 2.02 m.
                     const double f = r.oneOf({170, 343, 686, 1372});
                     // The wrong values invert v / f, take v × f / 1000, or double the wavelength.
                     return numericItem("What is the wavelength of a " + qty(f, 3, "Hz") + " sound in air (v = 343 m/s)?",
                                        343 / f, 2, "m", {f / 343, 343 * f / 1000, 2 * 343 / f},
                                        {"#l = v/f = 343 m/s / " + qty(f, 3, "Hz") + " = " + qty(343 / f, 2, "m")});
                 }});
    t[1] = topic({"[Propagation of sound]: sound is faster in liquids and solids than in gases, and faster in "
                  "warm air: v #\xBB 331 + 0.6" + sub("T", "C") + " m/s."},
                 {{"Sound travels faster in water than in air.", "About 1500 m/s."},
                  {"Sound is faster in warm air.", "v #\xBB 331 + 0.6T."}},
                 {{"Sound travels fastest in gases.", "Slowest."},
                  {"Sound is faster in cold air.", "Slower."}},
                 {[](Rng& r) {
                     // A local delay in seconds. It hides the enclosing topic reference t, which
                     // this captureless lambda could not use anyway.
                     const double t = r.oneOf({1.5, 2.0, 3.0, 4.0});
                     // Distance is d = 343 × t; t = 3 gives 1029 m. The wrong values halve it,
                     // divide instead of multiply, or double it.
                     return numericItem("You hear thunder " + qty(t, 2, "s") +
                                            " after you see the lightning. How far away is the storm (v = 343 m/s)?",
                                        343 * t, 2, "m", {343 * t / 2, 343 / t, 343 * t * 2},
                                        {"Light arrives almost at once, so d = vt",
                                         "d = 343 m/s \xD7 " + qty(t, 2, "s") + " = " + qty(343 * t, 2, "m")});
                 }});
    t[2] = topic({"The [sound intensity level] #b = 10 log(I/" + sub("I", "0") + ") dB with " + sub("I", "0") +
                  " = 10^-^1^2 W/m^2.",
                  "Ten times the intensity adds 10 dB."},
                 {{"Ten times the intensity adds 10 dB.", "10 log 10 = 10."},
                  {"The threshold of hearing is 0 dB.", "I = " + sub("I", "0") + "."}},
                 {{"Doubling the intensity doubles the decibels.", "It adds 3 dB."},
                  {"0 dB means no sound wave at all.", "It is the threshold of hearing."}},
                 {[](Rng& r) {
                     // An integer exponent, so std::to_string prints it without decimals. The
                     // intensity is 10 to this power W/m^2.
                     const int e = r.range(-8, -3);
                     // With I0 = 10^-12, the logarithm reduces to the exponent difference, so no
                     // log call is needed: e = -5 gives 10 × 7 = 70 dB.
                     const double b = 10 * (e + 12);
                     // For e = -5 the wrong values are b / 10 = 7, 10 × -e = 50 and b + 10 = 80.
                     // The literal 10.0 makes that product a double while e stays an int.
                     return numericItem("What is the intensity level of a sound of intensity 10" + sup(std::to_string(e)) +
                                            " W/m^2?",
                                        b, 2, "dB", {b / 10, 10.0 * -e, b + 10},
                                        {"#b = 10 log(I/" + sub("I", "0") + ") = 10 log(10" + sup(std::to_string(e)) + "/10^-^1^2)",
                                         "= 10 \xD7 " + std::to_string(e + 12) + " dB = " + qty(b, 2, "dB")});
                 }});
    t[3] = topic({"[Sound energy]: the intensity of a point source falls off as 1/r^2: I = P/4#pr^2."},
                 {{"Sound intensity from a point source falls as 1/r^2.", "Spread over 4#pr^2."},
                  {"Intensity is power per area.", "W/m^2."}},
                 {{"Sound intensity falls as 1/r.", "As 1/r^2."},
                  {"Intensity is measured in dB.", "The level is in dB; intensity in W/m^2."}},
                 {[](Rng& r) {
                     // The distance is named rr because r is already the Rng parameter.
                     const double P = r.oneOf({1, 2, 5, 10}), rr = r.oneOf({2, 5, 10});
                     // The power spreads over a sphere: P = 10 W at 5 m gives 10 / (4π × 25) ≈
                     // 0.0318 W/m^2.
                     const double I = P / (4 * Pi * rr * rr);
                     // The wrong values use 1/r instead of 1/r^2, drop the 4π, or spread over a
                     // hemisphere of area 2πr^2.
                     return numericItem("A speaker radiates " + qty(P, 2, "W") + " of sound evenly. What is the intensity " +
                                            qty(rr, 2, "m") + " away?",
                                        I, 2, "W/m^2", {P / (4 * Pi * rr), P / (rr * rr), P / (2 * Pi * rr * rr)},
                                        {"I = P/4#pr^2 = " + num(P, 2) + " W / (4#p \xD7 " + num(rr, 2) + "^2 m^2)",
                                         "= " + qty(I, 2, "W/m^2")});
                 }});
    t[4] = topic({"[Interference of sound]: two sources in step give loud and quiet spots; two close frequencies "
                  "give [beats] at " + sub("f", "beat") + " = |" + sub("f", "1") + " _ " + sub("f", "2") + "|."},
                 {{"The beat frequency is the difference of frequencies.", "|" + sub("f", "1") + " _ " + sub("f", "2") + "|."},
                  {"Sound waves can cancel each other.", "Destructive interference."}},
                 {{"The beat frequency is the sum of frequencies.", "The difference."},
                  {"Sound waves cannot interfere.", "They can."}},
                 {[](Rng& r) {
                     // f1 comes from r.steps(256, 440, 2) with a small offset df. The second fork
                     // is built as f1 + df, so the beat frequency is exactly df: 300 and 304 Hz
                     // beat at 4 Hz.
                     const double f1 = r.steps(256, 440, 2), df = r.oneOf({2, 3, 4, 5});
                     // The wrong values are the summed frequency, the mean of the two forks, and
                     // half the difference.
                     return numericItem("Tuning forks of " + qty(f1, 3, "Hz") + " and " + qty(f1 + df, 3, "Hz") +
                                            " sound together. What beat frequency is heard?",
                                        df, 2, "Hz", {2 * f1 + df, (2 * f1 + df) / 2, df / 2},
                                        {sub("f", "beat") + " = |" + sub("f", "1") + " _ " + sub("f", "2") + "| = " +
                                         qty(df, 2, "Hz")});
                 }});
    // Topic 5 is the only text-only topic in this chapter.
    t[5] = topic({"[Resonance of sound]: a body vibrates strongly when driven at its natural frequency; a singer "
                  "can shatter a glass."},
                 {{"A glass can shatter from a note at its natural frequency.", "Resonance."},
                  {"A tuning fork on a box sounds louder.", "The box resonates."}},
                 {{"Resonance needs a very loud sound at any pitch.", "The right frequency."},
                  {"Sympathetic vibration happens at any frequency.", "At the natural frequency."}});
    t[6] = topic({"[Air columns]: a pipe open at both ends resonates at f = nv/2L; a pipe closed at one end at "
                  "f = nv/4L with odd n only."},
                 {{"A closed pipe has only odd harmonics.", "Node at the closed end."},
                  {"An open pipe's fundamental is v/2L.", "Antinodes at both ends."}},
                 {{"A closed pipe's fundamental is v/2L.", "It is v/4L."},
                  {"An open pipe has only odd harmonics.", "All harmonics."}},
                 {[](Rng& r) {
                     // L = 0.5 m gives 343 / 2 = 171.5 Hz for the pipe closed at one end.
                     const double L = r.oneOf({0.25, 0.50, 0.75, 1.0});
                     // The wrong values use the open-pipe v / 2L (343 Hz for the example), v / L,
                     // and 343 × 4L.
                     return numericItem("What is the fundamental frequency of a pipe " + qty(L, 2, "m") +
                                            " long, closed at one end (v = 343 m/s)?",
                                        343 / (4 * L), 2, "Hz", {343 / (2 * L), 343 / L, 343 * 4 * L},
                                        {sub("f", "1") + " = v/4L = 343 / (4 \xD7 " + num(L, 2) + ") Hz = " +
                                             qty(343 / (4 * L), 2, "Hz")});
                 }});
    t[7] = topic({"The [Doppler effect]: a source moving toward you sounds higher, moving away lower:",
                  "f' = f v/(v _ " + sub("v", "s") + ") for an approaching source."},
                 {{"An approaching source sounds higher in pitch.", "Waves bunch up."},
                  {"A receding source sounds lower in pitch.", "Waves stretch."}},
                 {{"An approaching source sounds lower in pitch.", "Higher."},
                  {"The Doppler effect changes the speed of sound.", "It changes the frequency heard."}},
                 {[](Rng& r) {
                     // The siren frequency comes from r.steps(400, 800, 100). vs is at most 34.3
                     // m/s, so 343 - vs stays well above zero. 34.3 is one tenth of 343, which
                     // makes that draw's shift factor exactly 10/9.
                     const double f = r.steps(400, 800, 100), vs = r.oneOf({20, 25, 30, 34.3});
                     // Uses the approaching-source formula. f = 500 with vs = 34.3 gives 500 × 343
                     // / 308.7 ≈ 555.6 Hz.
                     const double fp = f * 343 / (343 - vs);
                     // The digit argument is 3 here, matching qty(vs, 3, ...) in the prompt. The
                     // wrong values use the receding formula, no shift at all, or f(v + vs) / v.
                     return numericItem("An ambulance siren of " + qty(f, 2, "Hz") + " approaches at " + qty(vs, 3, "m/s") +
                                            ". What frequency do you hear (v = 343 m/s)?",
                                        fp, 3, "Hz", {f * 343 / (343 + vs), f, f * (343 + vs) / 343},
                                        {"f' = f v/(v _ " + sub("v", "s") + ") = " + num(f, 2) + " \xD7 343/(343 _ " +
                                             num(vs, 3) + ") Hz",
                                         "= " + qty(fp, 3, "Hz")});
                 }});
    t[8] = topic({"A [shock wave] forms when a source moves faster than sound; the cone's half-angle satisfies "
                  "sin#q = v/" + sub("v", "s") + ". The ratio " + sub("v", "s") + "/v is the [Mach number]."},
                 {{"A sonic boom comes from a supersonic source.", "Shock wave."},
                  {"Mach 2 is twice the speed of sound.", "Mach number."}},
                 {{"A sonic boom happens only when breaking the barrier.", "All the while it flies supersonic."},
                  {"Mach 1 is the speed of light.", "The speed of sound."}},
                 {[](Rng& r) {
                     // Every Mach number listed is above 1, so 1 / m is below 1 and asin stays
                     // defined.
                     const double m = r.oneOf({1.5, 2.0, 3.0});
                     // The half-angle comes from sin θ = 1 / m and is converted from radians to
                     // degrees with Pi. m = 2 gives 30, m = 1.5 about 41.8, and m = 3 about 19.5.
                     const double th = std::asin(1 / m) * 180 / Pi;
                     // The acos wrong value gives the complementary angle, 60 for m = 2. The other
                     // two divide a fixed angle by m.
                     return numericItem("A jet flies at Mach " + num(m, 2) + ". What is the half-angle of its shock cone?",
                                        th, 2, DEG, {90 / m, std::acos(1 / m) * 180 / Pi, 60 / m},
                                        {"sin#q = v/" + sub("v", "s") + " = 1/" + num(m, 2),
                                         "#q = " + num(th, 2) + DEG});
                 }});
    return d;
}

}  // namespace quiz::sample
