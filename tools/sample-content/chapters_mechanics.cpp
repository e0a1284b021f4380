// Chapters 01, 02 and 04 to 09: measurement, vectors and mechanics.
#include "chapters.h"

#include <set>

namespace quiz::sample {

namespace {
// Pi is written out rather than taken from a library constant. rad() and every circle, sphere and
// orbit formula below use it.
constexpr double Pi = 3.14159265358979;
constexpr double G = 9.8;
// A is the unit text for accelerations, passed to numericItem and qty wherever an answer is in
// m/s^2, so one edit changes them all.
const std::string A = "m/s^2";
// DEG is appended right after each angle value in statements, questions and help lines. It is kept
// in one place so every angle is shown the same way.
const std::string DEG = "\xB0";
// std::sin, std::cos and std::tan take radians, so each angle drawn in degrees passes through rad
// first. For example, rad(30) = 30 × 3.14159 / 180 ≈ 0.5236.
double rad(double deg) { return deg * Pi / 180; }
}  // namespace

// ---- 01 Measurement ------------------------------------------------------------

ChapterData chapter01() {
    // Each chapter function builds a fresh ChapterData, fills its overview lines and its topics
    // slots, and returns it by value.
    ChapterData d;
    d.overview = {"Physics rests on [measurement]: every quantity is a number and a unit.",
                  "The SI system builds all units from a few fundamental ones, with prefixes for large and "
                  "small sizes (k, M, m, !, n)."};
    // t is a reference, so each assignment below writes straight into d.topics. This chapter fills
    // slots 0 to 8 in order.
    auto& t = d.topics;
    // topic takes the explanation lines, then pairs of a true statement with its reason, then
    // pairs of a false statement with its correction. An optional last list holds question
    // generators that take an Rng and return an Item.
    t[0] = topic({"The [fundamental units] of mechanics are the metre (m), the kilogram (kg) and the second (s).",
                  "All other mechanical units are built from them."},
                 {{"The SI unit of mass is the kilogram.", "The kilogram is a fundamental SI unit."},
                  {"The second is the SI unit of time.", "Time is measured in seconds."},
                  {"The metre is a fundamental SI unit.", "Length is measured in metres."}},
                 {{"The newton is a fundamental SI unit.", "1 N = 1 kg\xB7m/s^2: it is derived."},
                  {"The SI unit of mass is the gram.", "The SI base unit of mass is the kilogram."},
                  {"The hour is the SI unit of time.", "The SI unit of time is the second."}});
    t[1] = topic({"[Derived units] are products and quotients of fundamental units: m/s, m/s^2, kg/m^3, N.",
                  "Density #r = m/V has the unit kg/m^3."},
                 {{"Speed has the derived unit m/s.", "Speed = length / time."},
                  {"Density is measured in kg/m^3.", "Density = mass / volume."},
                  {"One newton equals one kg\xB7m/s^2.", "F = ma gives kg \xD7 m/s^2."}},
                 {{"Area is measured in m^3.", "Area is length \xD7 length: m^2."},
                  {"Density is measured in kg\xB7m^3.", "Density is mass divided by volume: kg/m^3."},
                  {"Acceleration has the unit m/s.", "Acceleration is in m/s^2."}},
                 {[](Rng& r) {
                     // The mass and the volume are drawn separately and the density is their
                     // quotient. For example, m = 240 g and v = 60 cm^3 give rho = 4 g/cm^3.
                     const double m = r.steps(120, 480, 30);
                     const double v = r.oneOf({40, 50, 60, 80});
                     const double rho = m / v;
                     // The alternative values model the usual slips: v / m inverts the ratio (0.25
                     // in the example) and m * v multiplies instead (14400).
                     return numericItem("A metal block has a mass of " + num(m, 3) + " g and a volume of " +
                                            num(v, 2) + " cm^3. What is its density?",
                                        rho, 2, "g/cm^3", {v / m, m * v},
                                        {"Density #r = m/V", "#r = " + num(m, 3) + " g / " + num(v, 2) + " cm^3 = " +
                                                                  qty(rho, 2, "g/cm^3")});
                 }});
    // The generator below uses d = vt rearranged for t, the same step the second true statement of
    // this topic teaches.
    t[2] = topic({"An [equation] in physics links quantities; both sides must have the same units.",
                  "Solve for the unknown first, then put in the numbers with their units."},
                 {{"Both sides of a valid equation have the same units.", "Units must balance."},
                  {"d = vt solved for t gives t = d/v.", "Divide both sides by v."},
                  {"Units can be multiplied and divided like numbers.", "m/s \xD7 s = m."}},
                 {{"Quantities with different units may be added.", "Only like units can be added."},
                  {"d = vt solved for t gives t = vd.", "t = d/v."},
                  {"A balanced equation may have different units on each side.", "Units must match."}},
                 {[](Rng& r) {
                     // The variable is named dd so that d stays free as the chapter data in the
                     // enclosing function.
                     const double dd = r.steps(150, 600, 50);
                     const double v = r.oneOf({15, 20, 25, 30});
                     // For example, dd = 600 m and v = 20 m/s give t = 30 s. The alternatives dd *
                     // v = 12000 and v / dd ≈ 0.033 come from not rearranging, or rearranging the
                     // wrong way.
                     const double t = dd / v;
                     return numericItem("Using d = vt, how long does it take to cover " + num(dd, 3) + " m at " +
                                            qty(v, 2, "m/s") + "?",
                                        t, 2, "s", {dd * v, v / dd},
                                        {"Solve d = vt for t: t = d/v",
                                         "t = " + num(dd, 3) + " m / " + qty(v, 2, "m/s") + " = " + qty(t, 2, "s")});
                 }});
    t[3] = topic({"[Geometry] gives the sizes we need: a circle has circumference 2#pr and area #pr^2;",
                  "a sphere has area 4#pr^2 and volume ^4/^3#pr^3; a cube of side s has volume s^3."},
                 {{"The area of a circle is #pr^2.", "A = #pr^2."},
                  {"Doubling the radius of a sphere multiplies its volume by 8.", "V grows with r^3."},
                  {"The circumference of a circle is 2#pr.", "C = 2#pr = #pd."}},
                 {{"Doubling the radius of a circle doubles its area.", "A = #pr^2: the area is four times larger."},
                  {"The volume of a sphere is 4#pr^2.", "4#pr^2 is its area; V = ^4/^3#pr^3."},
                  {"The area of a circle is 2#pr.", "2#pr is the circumference; A = #pr^2."}},
                 {[](Rng& r) {
                     // The variable is named rr rather than r because r is already the Rng
                     // parameter of the lambda.
                     const double rr = r.steps(2, 12, 1);
                     // For example, rr = 5 cm gives a = π × 25 ≈ 78.5 cm^2. The alternatives are
                     // the circumference (≈ 31.4), π rr without the square (≈ 15.7) and rr^2
                     // without π (25).
                     const double a = Pi * rr * rr;
                     return numericItem("What is the area of a circle of radius " + qty(rr, 2, "cm") + "?", a, 2,
                                        "cm^2", {2 * Pi * rr, Pi * rr, rr * rr},
                                        {"A = #pr^2", "A = #p(" + num(rr, 2) + " cm)^2 = " + qty(a, 2, "cm^2")});
                 }});
    t[4] = topic({"[Trigonometry] relates the sides of a right triangle to its angles:",
                  "sin#q = opposite/hypotenuse, cos#q = adjacent/hypotenuse, tan#q = opposite/adjacent."},
                 {{"sin#q is the opposite side over the hypotenuse.", "Definition of the sine."},
                  {"tan#q is the opposite side over the adjacent side.", "Definition of the tangent."},
                  {"sin 30" + DEG + " = 0.50.", "The side opposite 30" + DEG + " is half the hypotenuse."}},
                 {{"cos#q is the opposite side over the hypotenuse.", "That is sin#q; cos#q = adjacent/hypotenuse."},
                  {"sin 90" + DEG + " = 0.", "sin 90" + DEG + " = 1."},
                  {"The hypotenuse is the shortest side.", "It is the longest side of a right triangle."}},
                 {[](Rng& r) {
                     // The angle choices 30, 37, 45, 53 and 60 degrees are the common textbook
                     // angles, which keep the sines readable.
                     const double h = r.steps(10, 40, 5);
                     const double th = r.oneOf({30, 37, 45, 53, 60});
                     // The opposite side is hypotenuse × sine. For example, h = 20 m at 30 degrees
                     // gives o = 10 m. The alternatives use cosine (≈ 17.3 m) or tangent (≈ 11.5
                     // m), or divide by the sine (40 m).
                     const double o = h * std::sin(rad(th));
                     return numericItem("A right triangle has a hypotenuse of " + qty(h, 2, "m") + " and an angle of " +
                                            num(th, 2) + DEG + ". How long is the side opposite that angle?",
                                        o, 2, "m", {h * std::cos(rad(th)), h * std::tan(rad(th)), h / std::sin(rad(th))},
                                        {"opposite = hypotenuse \xD7 sin#q",
                                         "= " + num(h, 2) + " m \xD7 sin " + num(th, 2) + DEG + " = " + qty(o, 2, "m")});
                 }});
    t[5] = topic({"[Significant figures] show how precise a measurement is.",
                  "A product or quotient keeps as many significant figures as the least precise factor."},
                 {{"2.50 has three significant figures.", "The trailing zero after the point counts."},
                  {"Leading zeros are not significant.", "0.0042 has two significant figures."},
                  {"A result cannot be more precise than its data.", "Round to the least precise factor."}},
                 {{"0.0042 has four significant figures.", "Leading zeros only place the point: two."},
                  {"A calculator answer keeps all its digits.", "Round to the significant figures of the data."},
                  {"2.50 and 2.5 are equally precise.", "2.50 is known to the hundredth."}},
                 {[](Rng& r) {
                     // One factor has one decimal and the other two, so the product has two
                     // significant figures from the first factor. Both answer and help line format
                     // the result with num(p, 2).
                     const double a = r.oneOf({2.5, 3.2, 4.1, 1.8});
                     const double b = r.oneOf({3.42, 6.27, 5.81, 7.15});
                     // The product never needs more than three decimals, because one decimal times
                     // two decimals is at most three. The three-decimal text built below therefore
                     // shows the calculator value in full.
                     const double p = a * b;
                     Item it;
                     it.text = "Give the product " + fixed(a, 1) + " cm \xD7 " + fixed(b, 2) +
                               " cm with the correct number of significant figures.";
                     it.answer = num(p, 2) + " cm^2";
                     // The wrong choices format the same product at 3, 4 and 1 figures, the over-
                     // and under-rounded versions of the correct answer.
                     it.wrong = {num(p, 3) + " cm^2", num(p, 4) + " cm^2", num(p, 1) + " cm^2"};
                     // The calculator's value: three decimals at most, without trailing zeros.
                     std::string exact = fixed(p, 3);
                     while (exact.back() == '0') exact.pop_back();
                     // The trailing-zero loop can strip every decimal of a whole-number product.
                     // This check then drops the bare point so no dangling point is shown. For
                     // example, "8.550" becomes "8.55", while a whole product loses its point
                     // entirely.
                     if (exact.back() == '.') exact.pop_back();
                     // The help line puts the calculator text next to the rounded answer. For
                     // example, 2.5 × 3.42 gives "8.55", rounded to two figures.
                     it.help = {"The factors have 2 and 3 significant figures,",
                                "so the product keeps 2: " + exact + " rounds to " + num(p, 2) + " cm^2."};
                     return it;
                 }});
    t[6] = topic({"[Scientific notation] writes a number as a \xD7 10^n with 1 #\xA3 a < 10.",
                  "Multiply by multiplying the a's and adding the exponents."},
                 {{"3.0 \xD7 10^8 m/s is 300 000 000 m/s.", "Move the point eight places right."},
                  {"Multiplying powers of ten adds their exponents.", "10^a \xD7 10^b = 10^a^+^b."},
                  {"0.00052 is 5.2 \xD7 10^-^4.", "Move the point four places right."}},
                 {{"0.00052 is 5.2 \xD7 10^4.", "Small numbers have negative exponents: 5.2 \xD7 10^-^4."},
                  {"Multiplying powers of ten multiplies their exponents.", "The exponents add."},
                  {"4.5 \xD7 10^3 is 45 000.", "4.5 \xD7 10^3 = 4500."}},
                 {[](Rng& r) {
                     // Both mantissas are chosen so their product stays below 100. Of the twelve
                     // pairs, only a = 4 with b = 3 reaches 10 or more (12); every other product
                     // lies between 1.8 and 9.
                     const double a = r.oneOf({2.0, 3.0, 4.0, 1.5});
                     const int ea = r.range(2, 6);
                     const double b = r.oneOf({2.0, 3.0, 1.2});
                     // No 10^0 factor: it would make adding and subtracting the exponents alike.
                     const int eb = static_cast<int>(r.oneOf({-3, -2, -1, 1, 2, 3, 4}));
                     const double ab = a * b;
                     // For example, a = 4, ea = 3, b = 3 and eb = -2 give ab = 12 and p = 12 ×
                     // 10^1 = 120. sci then decides how that value is written.
                     const double p = ab * std::pow(10, ea + eb);
                     // pow10 builds only display text: "10" with the exponent passed through sup.
                     // It is used for the help line, never for the computed values.
                     auto pow10 = [](int e) { return "10" + sup(std::to_string(e)); };
                     Item it;
                     it.text = "Compute (" + sci(a * std::pow(10, ea)) + ")(" + sci(b * std::pow(10, eb)) +
                               ") and give the result in scientific notation.";
                     it.answer = sci(p);
                     // The set starts with the correct answer, so a candidate whose formatted text
                     // matches the answer or an earlier candidate is dropped. The number of wrong
                     // choices therefore varies. For example, ea = 2 and eb = 2 make ea * eb equal
                     // ea + eb, so the first candidate is skipped.
                     std::set<std::string> seen{it.answer};
                     // Each candidate is formatted with sci before the duplicate check. This
                     // compares values as the learner sees them, so two raw doubles that print the
                     // same count as one.
                     for (double w : {ab * std::pow(10, ea * eb),     // exponents multiplied
                                      ab * std::pow(10, ea - eb),     // exponents subtracted
                                      (a + b) * std::pow(10, ea + eb),  // numbers added
                                      ab >= 10 ? p / 10 : p * 10,     // the point moved the wrong way
                                      ab * std::pow(10, ea * eb) * 10})
                         if (seen.insert(sci(w)).second) it.wrong.push_back(sci(w));
                     // The help first shows the mantissa product and the exponent sum separately.
                     // In the example above that is 4 × 3 = 12 and 10^3 × 10^-2 = 10^1.
                     it.help = {"Multiply the numbers and add the exponents:",
                                num(a, 2) + " \xD7 " + num(b, 2) + " = " + num(ab, 2) + ";  " + pow10(ea) + " \xD7 " +
                                    pow10(eb) + " = " + pow10(ea + eb)};
                     // By the case check above, this extra normalisation line appears only for a =
                     // 4 and b = 3, where ab = 12 must become 1.2 with the exponent raised by one.
                     if (ab >= 10)
                         it.help.push_back("Keep the number below 10: move the point one place left and add 1 to "
                                           "the exponent.");
                     it.help.push_back("Result: " + sci(p));
                     return it;
                 }});
    // sub builds the subscripted y and x names for the slope formula. The same helper is used for
    // component and friction symbols throughout the file.
    t[7] = topic({"[Graphs] show how one quantity depends on another.",
                  "The slope of a straight line is rise over run: #Dy/#Dx = (" + sub("y", "2") + " _ " + sub("y", "1") +
                      ")/(" + sub("x", "2") + " _ " + sub("x", "1") + ")."},
                 {{"The slope of a straight line is #Dy/#Dx.", "Rise over run."},
                  {"A straight line through the origin means y #\xB5 x.", "y = kx: direct proportion."},
                  {"A horizontal line has zero slope.", "#Dy = 0."}},
                 {{"The slope of a line is #Dx/#Dy.", "Slope = #Dy/#Dx."},
                  {"Any straight line means direct proportion.", "Only a line through the origin does."},
                  {"A vertical line has zero slope.", "A horizontal line has zero slope."}},
                 {[](Rng& r) {
                     // x2 and y2 are built as offsets added to x1 and y1, so the points are
                     // ordered and the run x2 - x1 comes from a draw separate from x1.
                     const double x1 = r.steps(0, 4, 1), x2 = x1 + r.steps(2, 6, 1);
                     const double y1 = r.steps(1, 5, 1), y2 = y1 + r.steps(4, 16, 2);
                     // For example, (1, 2) and (4, 10) give s = 8 / 3 ≈ 2.67. The alternatives are
                     // the inverted ratio 0.375, y2 / x2 = 2.5 and the rise alone, 8.
                     const double s = (y2 - y1) / (x2 - x1);
                     return numericItem("A straight line passes through (" + num(x1, 1) + ", " + num(y1, 1) + ") and (" +
                                            num(x2, 1) + ", " + num(y2, 2) + "). What is its slope?",
                                        s, 2, "", {(x2 - x1) / (y2 - y1), y2 / x2, y2 - y1},
                                        {"slope = #Dy/#Dx = (" + num(y2, 2) + " _ " + num(y1, 1) + ")/(" + num(x2, 1) +
                                             " _ " + num(x1, 1) + ")",
                                         "= " + num(s, 2)});
                 }});
    // The metric-prefix topic pairs each prefix with its power of ten, and its false statements
    // shift a power by a factor of 1000 or 10.
    t[8] = topic({"[Metric prefixes] scale units by powers of ten: k = 10^3, M = 10^6, c = 10^-^2,",
                  "m = 10^-^3, ! = 10^-^6, n = 10^-^9."},
                 {{"1 km = 1000 m.", "k means 10^3."},
                  {"1 !m = 10^-^6 m.", "! (micro) means 10^-^6."},
                  {"1 ns is a billionth of a second.", "n (nano) means 10^-^9."}},
                 {{"1 mm = 10^-^6 m.", "m (milli) means 10^-^3."},
                  {"1 Mg = 10^3 g.", "M (mega) means 10^6."},
                  {"1 cm = 10^-^3 m.", "c (centi) means 10^-^2."}},
                 {[](Rng& r) {
                     // Half-millimetre values give results such as 2.5 mm → 2500. The alternatives
                     // divide by 1000, multiply by 10^6 as if the length were in metres, or
                     // multiply by 100.
                     const double mm = r.steps(0.5, 9.5, 0.5);
                     return numericItem("How many micrometres (!m) are in " + num(mm, 2) + " mm?", mm * 1000, 2, "!m",
                                        {mm / 1000, mm * 1e6, mm * 100},
                                        {"1 mm = 10^-^3 m and 1 !m = 10^-^6 m, so 1 mm = 1000 !m.",
                                         num(mm, 2) + " mm \xD7 1000 = " + qty(mm * 1000, 2, "!m")});
                 }});
    // The finished data is returned. Any slot this function did not assign keeps whatever
    // ChapterData's default holds.
    return d;
}

// ---- 02 Vectors ------------------------------------------------------------------

ChapterData chapter02() {
    // The vectors chapter follows the same pattern: overview, then nine topics, each with
    // statements and, where given, generators.
    ChapterData d;
    d.overview = {"A [scalar] has size only; a [vector] has size and direction.",
                  "Vectors add head to tail, break into components, and multiply in two ways: the dot "
                  "product and the cross product."};
    auto& t = d.topics;
    // pyth is defined once and captured by copy into three generators: vector addition,
    // displacement and force. All three ask for the hypotenuse of two perpendicular legs.
    auto pyth = [](Rng& r) {
        const double a = r.steps(3, 12, 1), b = r.steps(4, 16, 2);
        // c is the resultant of two perpendicular legs. For example, a = 6 and b = 8 give c = 10,
        // while a = 5 and b = 6 give c ≈ 7.81, so answers are not always whole.
        const double c = std::sqrt(a * a + b * b);
        return std::array<double, 3>{a, b, c};
    };
    // This topic and the next pass no generator list, so they offer only the true and false
    // statements.
    t[0] = topic({"A [scalar] is a quantity with magnitude only: mass, time, temperature, speed, energy.",
                  "Scalars add like ordinary numbers."},
                 {{"Mass is a scalar.", "Mass has no direction."},
                  {"Temperature is a scalar.", "It has size only."},
                  {"Energy is a scalar.", "Energy has no direction."}},
                 {{"Speed is a vector.", "Speed is the magnitude of velocity: a scalar."},
                  {"Time is a vector.", "Time has no direction."},
                  {"Scalars can never be negative.", "A temperature of _5" + DEG + "C is a negative scalar."}});
    t[1] = topic({"A [vector] has magnitude and direction: displacement, velocity, force.",
                  "It is drawn as an arrow whose length shows the magnitude."},
                 {{"Force is a vector.", "A force has size and direction."},
                  {"Two vectors are equal if size and direction match.", "Position does not matter."},
                  {"Displacement is a vector.", "It points from start to end."}},
                 {{"A vector is fixed by its magnitude alone.", "Its direction is needed too."},
                  {"Distance is a vector.", "Distance is a scalar; displacement is its vector."},
                  {"The magnitude of a vector can be negative.", "A magnitude is never negative."}});
    t[2] = topic({"[Vector addition]: place the vectors head to tail; the resultant runs from the first tail "
                  "to the last head.",
                  "For perpendicular vectors, R = #\xD6(A^2 + B^2)."},
                 {{"Vectors add head to tail.", "The resultant closes the chain."},
                  {"3 and 4 units at right angles give 5 units.", "#\xD6(9 + 16) = 5."},
                  {"Vector addition does not depend on order.", "A + B = B + A."}},
                 {{"Two vectors of 3 and 4 units always add to 7.", "Only if they point the same way."},
                  {"The resultant is always longer than each vector.", "Opposite vectors partly cancel."},
                  {"Perpendicular vectors add as A + B.", "R = #\xD6(A^2 + B^2)."}},
                 {[pyth](Rng& r) {
                     // The structured binding unpacks the three-element array in the order pyth
                     // fills it: the two legs, then the resultant.
                     auto [a, b, c] = pyth(r);
                     return numericItem("Two vectors of " + num(a, 2) + " units and " + num(b, 2) +
                                            " units are at right angles. What is the magnitude of their sum?",
                                        c, 2, "units", {a + b, std::fabs(b - a), a * b},
                                        {"R = #\xD6(A^2 + B^2) = #\xD6(" + fixed(a * a, 0) + " + " + fixed(b * b, 0) + ")",
                                         "R = " + num(c, 2) + " units"});
                 }});
    t[3] = topic({"A vector A at angle #q to the x axis has [components] " + sub("A", "x") + " = A cos#q and " +
                      sub("A", "y") + " = A sin#q.",
                  "Back again: A = #\xD6(" + sub("A", "x") + "^2 + " + sub("A", "y") + "^2), tan#q = " +
                      sub("A", "y") + "/" + sub("A", "x") + "."},
                 {{sub("A", "x") + " = A cos#q for #q from the x axis.", "The adjacent side of the triangle."},
                  {"Components are scalars with a sign.", "They can be negative."},
                  {"A vector along the x axis has " + sub("A", "y") + " = 0.", "sin 0" + DEG + " = 0."}},
                 {{sub("A", "x") + " = A sin#q for #q from the x axis.", sub("A", "x") + " = A cos#q."},
                  {"A component can be longer than its vector.", "A component is at most the magnitude."},
                  {"Components always add up to the magnitude.", "They add as squares: A^2 = " + sub("A", "x") + "^2 + " +
                                                                 sub("A", "y") + "^2."}},
                 {[](Rng& r) {
                     // The component uses the cosine because the angle is measured from the x
                     // axis.
                     const double a = r.steps(10, 50, 5);
                     const double th = r.oneOf({30, 37, 45, 53, 60});
                     // For example, a = 20 m at 60 degrees gives ax = 10 m. The alternatives use
                     // sine (≈ 17.3 m) or tangent (≈ 34.6 m), or divide by the cosine (40 m).
                     const double ax = a * std::cos(rad(th));
                     return numericItem("A vector of magnitude " + num(a, 2) + " m points " + num(th, 2) + DEG +
                                            " above the x axis. What is its x component?",
                                        ax, 2, "m", {a * std::sin(rad(th)), a * std::tan(rad(th)), a / std::cos(rad(th))},
                                        {sub("A", "x") + " = A cos#q", "= " + num(a, 2) + " m \xD7 cos " + num(th, 2) + DEG +
                                                                          " = " + qty(ax, 2, "m")});
                 }});
    t[4] = topic({"A [displacement vector] points from the starting point to the end point.",
                  "Its size is the straight-line distance, not the path length."},
                 {{"Walking 3 km east and 4 km north displaces you 5 km.", "#\xD6(3^2 + 4^2) = 5."},
                  {"A closed path has zero displacement.", "You end where you started."},
                  {"Displacement can be shorter than the distance walked.", "It is the straight line."}},
                 {{"Displacement is the length of the path.", "That is the distance."},
                  {"Displacement can exceed the distance travelled.", "It is never longer than the path."},
                  {"Walking 3 km east and 4 km north displaces you 7 km.", "The displacement is 5 km."}},
                 {[pyth](Rng& r) {
                     // The same legs and resultant are reused as a walk east then north. One
                     // alternative here is the average (a + b) / 2 instead of the product.
                     auto [a, b, c] = pyth(r);
                     return numericItem("A hiker walks " + num(a, 2) + " km east and then " + num(b, 2) +
                                            " km north. How far is she from her starting point?",
                                        c, 2, "km", {a + b, std::fabs(b - a), (a + b) / 2},
                                        {"The legs are at right angles:",
                                         "d = #\xD6(" + num(a, 2) + "^2 + " + num(b, 2) + "^2) km = " + qty(c, 2, "km")});
                 }});
    t[5] = topic({"[Force vectors] add like all vectors: the net force is their vector sum.",
                  "Forces in balance add to zero: the body is in [equilibrium]."},
                 {{"Balanced forces add to zero.", "The net force is zero."},
                  {"Two forces at right angles add as #\xD6(" + sub("F", "1") + "^2 + " + sub("F", "2") + "^2).",
                   "Vector addition."},
                  {"Opposite forces of 5 N and 3 N give 2 N.", "They partly cancel."}},
                 {{"Forces add like scalars.", "They add as vectors."},
                  {"Opposite forces of 5 N and 3 N give 8 N.", "The net force is 2 N."},
                  {"A body in equilibrium has no forces on it.", "The forces on it add to zero."}},
                 {[pyth](Rng& r) {
                     // The force version lists the same three alternatives as the vector-addition
                     // generator. Its help is a single line with the square root worked out.
                     auto [a, b, c] = pyth(r);
                     return numericItem("Forces of " + qty(a, 2, "N") + " east and " + qty(b, 2, "N") +
                                            " north act on a crate. What is the magnitude of the net force?",
                                        c, 2, "N", {a + b, std::fabs(b - a), a * b},
                                        {"F = #\xD6(" + num(a, 2) + "^2 + " + num(b, 2) + "^2) N = " + qty(c, 2, "N")});
                 }});
    // The literal is split after the hex escape because a \x escape keeps consuming hexadecimal
    // digits. Without the split, the letter B would join the escape and the intended character
    // would be lost.
    t[6] = topic({"The [dot product] A\xB7" "B = AB cos#q is a scalar.",
                  "It is zero for perpendicular vectors; in components A\xB7" "B = " + sub("A", "x") + sub("B", "x") + " + " +
                      sub("A", "y") + sub("B", "y") + "."},
                 {{"The dot product of two vectors is a scalar.", "A\xB7" "B = AB cos#q."},
                  {"Perpendicular vectors have a zero dot product.", "cos 90" + DEG + " = 0."},
                  {"Work is a dot product: W = F\xB7" "d.", "W = Fd cos#q."}},
                 {{"The dot product of two vectors is a vector.", "It is a scalar."},
                  {"A\xB7" "B = AB sin#q.", "A\xB7" "B = AB cos#q."},
                  {"Parallel vectors have a zero dot product.", "For parallel vectors A\xB7" "B = AB."}},
                 {[](Rng& r) {
                     // Both magnitudes are whole numbers from separate draws, and the angle list
                     // includes 120 degrees. That case makes the cosine, and so the dot product,
                     // negative.
                     const double a = r.steps(2, 8, 1), b = r.steps(3, 9, 1);
                     const double th = r.oneOf({30, 45, 60, 120});
                     // For example, a = 4 and b = 5 at 120 degrees give p = 20 × (-0.5) = -10. The
                     // alternative -p = 10 then tests the sign, and a * b = 20 ignores the angle.
                     const double p = a * b * std::cos(rad(th));
                     return numericItem("Vectors of magnitude " + num(a, 2) + " and " + num(b, 2) + " make an angle of " +
                                            fixed(th, 0) + DEG + ". What is their dot product?",
                                        p, 2, "", {a * b * std::sin(rad(th)), a * b, -p},
                                        {"A\xB7" "B = AB cos#q = " + num(a, 2) + " \xD7 " + num(b, 2) + " \xD7 cos " +
                                             fixed(th, 0) + DEG,
                                         "= " + num(p, 2)});
                 }});
    t[7] = topic({"The [cross product] A \xD7 B is a vector of magnitude AB sin#q,",
                  "perpendicular to both A and B, its direction given by the right-hand rule."},
                 {{"The cross product of two vectors is a vector.", "|A \xD7 B| = AB sin#q."},
                  {"Parallel vectors have a zero cross product.", "sin 0" + DEG + " = 0."},
                  {"A \xD7 B = _(B \xD7 A).", "Swapping the order flips the direction."}},
                 {{"A \xD7 B = B \xD7 A.", "The cross product changes sign: A \xD7 B = _B \xD7 A."},
                  {"The cross product lies in the plane of A and B.", "It is perpendicular to both."},
                  {"|A \xD7 B| = AB cos#q.", "|A \xD7 B| = AB sin#q."}},
                 {[](Rng& r) {
                     // The angle list includes 90 degrees, where the sine is 1 and the cross
                     // product equals a * b.
                     const double a = r.steps(2, 8, 1), b = r.steps(3, 9, 1);
                     const double th = r.oneOf({30, 45, 60, 90});
                     // At 90 degrees the cosine alternative is a * b * cos(rad(90)). In floating
                     // point this is a tiny nonzero number rather than exact zero, and it is left
                     // to the formatter.
                     const double p = a * b * std::sin(rad(th));
                     return numericItem("Vectors of magnitude " + num(a, 2) + " and " + num(b, 2) + " make an angle of " +
                                            num(th, 2) + DEG + ". What is the magnitude of their cross product?",
                                        p, 2, "", {a * b * std::cos(rad(th)), a * b + 1, a + b},
                                        {"|A \xD7 B| = AB sin#q = " + num(a, 2) + " \xD7 " + num(b, 2) + " \xD7 sin " +
                                             num(th, 2) + DEG,
                                         "= " + num(p, 2)});
                 }});
    t[8] = topic({"A [unit vector] has magnitude 1 and only shows a direction: [i], [j], [k] along x, y, z.",
                  "A = " + sub("A", "x") + "i + " + sub("A", "y") + "j; the unit vector of A is A/A."},
                 {{"A unit vector has magnitude 1.", "It only gives a direction."},
                  {"i, j and k are perpendicular to each other.", "They point along x, y and z."},
                  {"3i + 4j has magnitude 5.", "#\xD6(3^2 + 4^2) = 5."}},
                 {{"3i + 4j has magnitude 7.", "The magnitude is #\xD6(9 + 16) = 5."},
                  {"A unit vector carries the unit of its quantity.", "It is a pure number of size 1."},
                  {"i and j are parallel.", "i and j are perpendicular."}},
                 {[](Rng& r) {
                     // Each vector is a scaled 3-4-5 or 5-12-13 right triangle, so the magnitude
                     // is always the whole number 5k or 13k.
                     const double k = r.oneOf({1, 2, 3});
                     const bool alt = r.chance(50);
                     // For example, alt true with k = 2 gives 10i + 24j, magnitude 26. The
                     // alternatives are x + y = 34, y - x = 14 and x * y = 240.
                     const double x = (alt ? 5 : 3) * k, y = (alt ? 12 : 4) * k;
                     const double m = std::sqrt(x * x + y * y);
                     return numericItem("What is the magnitude of the vector " + num(x, 2) + "i + " + num(y, 2) + "j?", m,
                                        2, "", {x + y, y - x, x * y},
                                        {"|A| = #\xD6(" + sub("A", "x") + "^2 + " + sub("A", "y") + "^2) = #\xD6(" +
                                             fixed(x * x, 0) + " + " + fixed(y * y, 0) + ") = " + num(m, 2)});
                 }});
    return d;
}

// ---- 04 Force and Motion -----------------------------------------------------------

ChapterData chapter04() {
    // The force-and-motion chapter has generators on seven of its nine topics. The mass topic and
    // the first- and third-law topics have statements only.
    ChapterData d;
    d.overview = {"A [force] is a push or a pull. Newton's three laws tie forces to motion: "
                  "the net force on a body sets its acceleration, F = ma.",
                  "Force is measured in newtons: 1 N = 1 kg\xB7m/s^2."};
    auto& t = d.topics;
    t[0] = topic({"[Mass] measures inertia, the resistance to a change in motion, in kg.",
                  "A [force] changes motion; it is a vector measured in newtons (N)."},
                 {{"Mass is a measure of inertia.", "More mass resists acceleration more."},
                  {"The newton is one kg\xB7m/s^2.", "From F = ma."},
                  {"A body's mass is the same on the Moon as on Earth.", "Mass does not depend on place."}},
                 {{"Mass and weight are the same quantity.", "Weight is the force of gravity, mg."},
                  {"A force is needed to keep a body moving.", "Only to change its motion."},
                  {"Mass is measured in newtons.", "Mass is in kilograms."}});
    t[1] = topic({"[Weight] is the gravitational force on a body: W = mg, directed down.",
                  "On Earth g = 9.8 m/s^2; on the Moon g is about 1.6 m/s^2."},
                 {{"Weight is the force of gravity on a body.", "W = mg."},
                  {"A 1.0 kg mass weighs 9.8 N on Earth.", "W = (1.0 kg)(9.8 m/s^2)."},
                  {"Weight is less on the Moon than on Earth.", "g there is smaller."}},
                 {{"A 1.0 kg mass weighs 1.0 N on Earth.", "It weighs 9.8 N."},
                  {"Weight is measured in kilograms.", "Weight is a force, in newtons."},
                  {"An astronaut's mass is smaller on the Moon.", "Only the weight is smaller."}},
                 {[](Rng& r) {
                     const double m = r.steps(5, 80, 5);
                     // The weight is m * G. For example, 20 kg gives 196 N. The alternatives are
                     // the mass number itself, m / G and a value ten times too large.
                     return numericItem("What is the weight of a " + qty(m, 2, "kg") + " box on Earth?", m * G, 2, "N",
                                        {m, m / G, m * 10 * G},
                                        {"W = mg = (" + qty(m, 2, "kg") + ")(9.8 m/s^2) = " + qty(m * G, 2, "N")});
                 }});
    t[2] = topic({"[Newton's first law]: a body keeps its velocity, at rest or in straight-line motion at "
                  "constant speed, unless a net force acts on it.",
                  "This property is called [inertia]."},
                 {{"A body with zero net force keeps its velocity.", "The first law."},
                  {"A moving puck on frictionless ice never stops.", "No net force, no change in velocity."},
                  {"Seat belts protect against inertia in a crash.", "The body keeps moving."}},
                 {{"A moving body needs a net force to keep moving.", "It keeps moving without one."},
                  {"Bodies naturally come to rest on their own.", "Friction stops them."},
                  {"Zero net force means the body is at rest.", "It may move at constant velocity."}});
    t[3] = topic({"[Newton's second law]: the net force equals mass times acceleration, " + sub("F", "net") +
                      " = ma.",
                  "The acceleration points along the net force."},
                 {{"The acceleration points along the net force.", "a = " + sub("F", "net") + "/m."},
                  {"Doubling the net force doubles the acceleration.", "a #\xB5 F."},
                  {"Doubling the mass halves the acceleration.", "a = F/m."}},
                 {{"The acceleration points along the velocity.", "It points along the net force."},
                  {"Doubling the mass doubles the acceleration.", "It halves it."},
                  {"A larger force always means a larger speed.", "It means a larger acceleration."}},
                 {[](Rng& r) {
                     // For example, f = 60 N and m = 5 kg give a = 12 m/s^2. The alternatives
                     // multiply instead of divide (300), invert (0.083) or divide once more by G.
                     const double f = r.steps(20, 120, 10), m = r.oneOf({4, 5, 8, 10, 20});
                     return numericItem("A net force of " + qty(f, 2, "N") + " acts on a " + qty(m, 2, "kg") +
                                            " cart. What is the cart's acceleration?",
                                        f / m, 2, A, {f * m, m / f, f / m / G},
                                        {"a = " + sub("F", "net") + "/m = " + qty(f, 2, "N") + " / " + qty(m, 2, "kg") +
                                         " = " + qty(f / m, 2, A)});
                 },
                  [](Rng& r) {
                      // This second generator for the second-law topic subtracts opposing forces
                      // before dividing. The topic's generator list holds two lambdas.
                      const double m = r.oneOf({2, 4, 5, 10});
                      // f1 is drawn with bounds 30 to 60 and f2 with 5 to 25. This keeps the net
                      // force pointing right, as the help text states with "to the right".
                      const double f1 = r.steps(30, 60, 5), f2 = r.steps(5, 25, 5);
                      // For example, m = 5 kg, f1 = 40 N and f2 = 15 N give a = 25 / 5 = 5 m/s^2.
                      // Adding the forces would give 11, a typical alternative.
                      const double a = (f1 - f2) / m;
                      return numericItem("Two forces act on a " + qty(m, 2, "kg") + " block: " + qty(f1, 2, "N") +
                                             " to the right and " + qty(f2, 2, "N") +
                                             " to the left. What is its acceleration?",
                                         a, 2, A, {(f1 + f2) / m, f1 / m, (f1 - f2) * m},
                                         {sub("F", "net") + " = " + num(f1, 2) + " N _ " + num(f2, 2) + " N = " +
                                              qty(f1 - f2, 2, "N") + " to the right",
                                          "a = " + sub("F", "net") + "/m = " + qty(a, 2, A)});
                  }});
    t[4] = topic({"[Newton's third law]: when A pushes on B, B pushes on A with a force equal in size and "
                  "opposite in direction.",
                  "The two forces act on different bodies, so they never cancel each other."},
                 {{"Action and reaction act on different bodies.", "So they do not cancel."},
                  {"A rocket is pushed forward by its exhaust gases.", "It pushes the gas back; the gas pushes it."},
                  {"The Earth pulls you and you pull the Earth equally.", "Third-law pair."}},
                 {{"Action and reaction forces cancel each other.", "They act on different bodies."},
                  {"A truck hitting a car pushes it harder than it is pushed.",
                   "The forces are equal; the accelerations differ."},
                  {"The reaction comes a moment after the action.", "They occur at the same time."}});
    t[5] = topic({"[Applying Newton's laws]: draw a free-body diagram, choose axes, sum the forces, set the "
                  "sum equal to ma.",
                  "In an elevator accelerating up, the floor pushes with N = m(g + a)."},
                 {{"A free-body diagram shows forces on one body only.", "Forces it exerts are left out."},
                  {"In an elevator speeding up upward you feel heavier.", "N = m(g + a)."},
                  {"At constant velocity the forces are balanced.", "a = 0, so " + sub("F", "net") + " = 0."}},
                 {{"In a freely falling elevator the scale reads mg.", "It reads zero."},
                  {"A free-body diagram shows the forces a body exerts.", "Only those acting on it."},
                  {"Moving at constant velocity upward needs N > mg.", "N = mg when a = 0."}},
                 {[](Rng& r) {
                     // The elevator accelerates upward, so the floor must supply mg plus ma.
                     const double m = r.steps(50, 90, 5), a = r.oneOf({1.0, 1.5, 2.0, 2.5});
                     // For example, m = 60 kg and a = 2.0 give n = 60 × 11.8 = 708 N. The
                     // alternatives are the weight alone (588), the downward-acceleration case
                     // (468) and ma alone (120).
                     const double n = m * (G + a);
                     return numericItem("A " + qty(m, 2, "kg") + " person rides an elevator that accelerates upward at " +
                                            qty(a, 2, A) + ". What force does the floor exert on the person?",
                                        n, 2, "N", {m * G, m * (G - a), m * a},
                                        {"N _ mg = ma, so N = m(g + a)",
                                         "N = " + qty(m, 2, "kg") + " \xD7 (9.8 + " + num(a, 2) + ") m/s^2 = " +
                                             qty(n, 2, "N")});
                 }});
    t[6] = topic({"[Static friction] keeps surfaces from sliding: it matches the applied force up to a "
                  "maximum " + sub("f", "s,max") + " = " + sub("#m", "s") + "N.",
                  "N is the normal force; " + sub("#m", "s") + " the coefficient of static friction."},
                 {{"Static friction can take any value up to #m\\sN.", "It matches the pull."},
                  {"The maximum static friction is " + sub("#m", "s") + "N.", "Set by the normal force."},
                  {"Static friction acts on a body that does not slide.", "It prevents sliding."}},
                 {{"Static friction always equals " + sub("#m", "s") + "N.", "Only its maximum does."},
                  {"Static friction acts only on moving bodies.", "It acts on bodies at rest."},
                  {"The friction coefficient has the unit N.", "#m is a pure number."}},
                 {[](Rng& r) {
                     // The crate is on level ground, so the normal force is mg and the threshold
                     // is mu m G.
                     const double m = r.steps(10, 50, 5), mu = r.oneOf({0.30, 0.40, 0.50, 0.60});
                     // For example, m = 20 kg and mu = 0.40 give f = 78.4 N. The alternatives drop
                     // G (8), drop mu (196) or divide by mu (490).
                     const double f = mu * m * G;
                     return numericItem("A " + qty(m, 2, "kg") + " crate rests on a level floor with " + sub("#m", "s") +
                                            " = " + fixed(mu, 2) + ". What horizontal force will just start it sliding?",
                                        f, 2, "N", {mu * m, m * G, m * G / mu},
                                        {sub("f", "s,max") + " = " + sub("#m", "s") + "N = " + sub("#m", "s") + "mg",
                                         "= " + fixed(mu, 2) + " \xD7 " + qty(m, 2, "kg") + " \xD7 9.8 m/s^2 = " +
                                             qty(f, 2, "N")});
                 }});
    t[7] = topic({"[Kinetic friction] acts on sliding surfaces against the motion: " + sub("f", "k") + " = " +
                      sub("#m", "k") + "N.",
                  "Usually " + sub("#m", "k") + " < " + sub("#m", "s") + ": it is easier to keep a box sliding than to start it."},
                 {{"Kinetic friction opposes the sliding motion.", "It acts against the velocity."},
                  {"Usually " + sub("#m", "k") + " is smaller than " + sub("#m", "s") + ".", "Sliding is easier to keep up."},
                  {"Kinetic friction is " + sub("#m", "k") + "N.", "It does not depend on speed (roughly)."}},
                 {{"Kinetic friction grows with the contact area.", "It does not depend on area."},
                  {"Kinetic friction pushes a sliding body forward.", "It opposes the motion."},
                  {"Usually " + sub("#m", "k") + " is larger than " + sub("#m", "s") + ".", "Usually smaller."}},
                 {[](Rng& r) {
                     // No mass is drawn, because f = mu m g divided by m leaves a = mu g.
                     const double mu = r.oneOf({0.20, 0.25, 0.30, 0.40});
                     // For example, mu = 0.25 gives a = 2.45 m/s^2. The alternatives are g itself,
                     // mu alone and g / mu.
                     const double a = mu * G;
                     return numericItem("A puck slides on a level floor with " + sub("#m", "k") + " = " + fixed(mu, 2) +
                                            ". What is the size of its deceleration?",
                                        a, 2, A, {G, mu, G / mu},
                                        {sub("f", "k") + " = " + sub("#m", "k") + "mg, so a = " + sub("f", "k") + "/m = " +
                                             sub("#m", "k") + "g",
                                         "a = " + fixed(mu, 2) + " \xD7 9.8 m/s^2 = " + qty(a, 2, A)});
                 }});
    t[8] = topic({"On an [incline] of angle #q, gravity splits into mg sin#q along the slope and mg cos#q "
                  "into it.",
                  "Without friction a body slides down with a = g sin#q; the normal force is mg cos#q."},
                 {{"On a frictionless incline a = g sin#q.", "The component of g along the slope."},
                  {"The normal force on an incline is mg cos#q.", "It balances the perpendicular part."},
                  {"A steeper incline gives a larger acceleration.", "sin#q grows with #q."}},
                 {{"On a frictionless incline a = g cos#q.", "a = g sin#q."},
                  {"The normal force on an incline equals mg.", "It is mg cos#q."},
                  {"Heavier blocks slide down a smooth incline faster.", "a = g sin#q for every mass."}},
                 {[](Rng& r) {
                     // On a frictionless slope only the component of gravity along the incline
                     // accelerates the block, g sin θ, whatever its mass.
                     const double th = r.oneOf({20, 25, 30, 37, 45});
                     // For example, 30 degrees gives a = 4.9 m/s^2. The alternatives use cosine (≈
                     // 8.49), the full g, or tangent (≈ 5.66 at 30 degrees).
                     const double a = G * std::sin(rad(th));
                     return numericItem("A block slides down a frictionless incline of " + num(th, 2) + DEG +
                                            ". What is its acceleration?",
                                        a, 2, A, {G * std::cos(rad(th)), G, G * std::tan(rad(th))},
                                        {"a = g sin#q = 9.8 m/s^2 \xD7 sin " + num(th, 2) + DEG + " = " + qty(a, 2, A)});
                 }});
    return d;
}

// ---- 05 Motion in a Plane ----------------------------------------------------------

ChapterData chapter05() {
    // The plane-motion chapter covers circular motion, projectiles and gravitation, with one
    // generator per topic.
    ChapterData d;
    d.overview = {"Motion in a plane combines two directions: a projectile moves steadily across while it "
                  "accelerates down, and a body on a circle accelerates toward the centre.",
                  "Gravity keeps the planets and satellites on their orbits."};
    auto& t = d.topics;
    t[0] = topic({"In [uniform circular motion] a body moves on a circle at constant speed v = 2#pr/T,",
                  "where T is the [period], the time for one revolution."},
                 {{"In uniform circular motion the speed is constant.", "Only the direction changes."},
                  {"The speed on a circle is 2#pr/T.", "One circumference per period."},
                  {"The velocity is tangent to the circle.", "It points along the path."}},
                 {{"In uniform circular motion the velocity is constant.", "Its direction changes."},
                  {"The velocity points toward the centre.", "It is tangent; the acceleration points in."},
                  {"A body in uniform circular motion has no acceleration.", "It accelerates toward the centre."}},
                 {[](Rng& r) {
                     const double rr = r.oneOf({0.50, 1.2, 2.0, 3.5}), T = r.oneOf({0.50, 1.0, 2.0, 4.0});
                     // One circumference per period. For example, rr = 2.0 m and T = 4.0 s give v
                     // = π ≈ 3.14 m/s. The alternatives drop the 2, drop π, or multiply by T.
                     const double v = 2 * Pi * rr / T;
                     return numericItem("A ball on a string moves in a circle of radius " + qty(rr, 2, "m") +
                                            ", once every " + qty(T, 2, "s") + ". What is its speed?",
                                        v, 2, "m/s", {Pi * rr / T, rr / T, 2 * Pi * rr * T},
                                        {"v = 2#pr/T = 2#p(" + qty(rr, 2, "m") + ")/" + qty(T, 2, "s") + " = " +
                                             qty(v, 2, "m/s")});
                 }});
    t[1] = topic({"A body on a circle accelerates toward the centre: the [centripetal acceleration] " +
                      sub("a", "c") + " = v^2/r."},
                 {{"Centripetal acceleration points toward the centre.", "It turns the velocity."},
                  {sub("a", "c") + " = v^2/r.", "Doubling v quadruples " + sub("a", "c") + "."},
                  {"A tighter curve at the same speed needs more " + sub("a", "c") + ".", "Smaller r, larger v^2/r."}},
                 {{sub("a", "c") + " points away from the centre.", "It points toward the centre."},
                  {"Doubling the speed doubles " + sub("a", "c") + ".", "It quadruples it."},
                  {sub("a", "c") + " = v/r.", sub("a", "c") + " = v^2/r."}},
                 {[](Rng& r) {
                     // The speed is squared before dividing. For example, v = 20 m/s and rr = 50 m
                     // give 8 m/s^2. The alternatives skip the square (0.4), multiply by r (20000)
                     // or use 2v/r (0.8).
                     const double v = r.steps(10, 30, 2), rr = r.oneOf({25, 40, 50, 80, 100});
                     return numericItem("A car rounds a curve of radius " + qty(rr, 2, "m") + " at " + qty(v, 2, "m/s") +
                                            ". What is its centripetal acceleration?",
                                        v * v / rr, 2, A, {v / rr, v * v * rr, 2 * v / rr},
                                        {sub("a", "c") + " = v^2/r = (" + num(v, 2) + " m/s)^2 / " + qty(rr, 2, "m") +
                                         " = " + qty(v * v / rr, 2, A)});
                 }});
    t[2] = topic({"The [centripetal force] is the net force toward the centre that keeps a body on its circle: "
                  + sub("F", "c") + " = mv^2/r.",
                  "It is supplied by tension, friction, gravity or a normal force."},
                 {{"Friction supplies the centripetal force on a turning car.", "It pushes toward the centre."},
                  {sub("F", "c") + " = mv^2/r.", "Newton's second law with " + sub("a", "c") + "."},
                  {"If the string breaks, the ball flies off along a tangent.", "No force, straight line."}},
                 {{"Centripetal force is a new kind of force.", "It is the net inward force of known forces."},
                  {"If the string breaks, the ball flies straight outward.", "It flies along the tangent."},
                  {sub("F", "c") + " = mv/r.", sub("F", "c") + " = mv^2/r."}},
                 {[](Rng& r) {
                     const double m = r.oneOf({0.20, 0.50, 1.0, 2.0}), v = r.steps(2, 8, 1), rr = r.oneOf({0.50, 1.0, 2.0});
                     // For example, m = 0.50 kg, v = 4 m/s and rr = 1.0 m give f = 8 N. The
                     // alternatives drop the square, multiply by r, or leave out the mass.
                     const double f = m * v * v / rr;
                     return numericItem("A " + qty(m, 2, "kg") + " stone whirls on a string of length " + qty(rr, 2, "m") +
                                            " at " + qty(v, 2, "m/s") + ". What is the tension (ignore gravity)?",
                                        f, 2, "N", {m * v / rr, m * v * v * rr, v * v / rr},
                                        {sub("F", "c") + " = mv^2/r = " + num(m, 2) + " kg \xD7 (" + num(v, 2) +
                                             " m/s)^2 / " + qty(rr, 2, "m"),
                                         "= " + qty(f, 2, "N")});
                 }});
    t[3] = topic({"[Vertically] a projectile is in free fall: " + sub("v", "y") + " = " + sub("v", "0y") +
                      " _ gt, y = " + sub("v", "0y") + "t _ ^1/^2gt^2.",
                  "A ball launched horizontally starts with " + sub("v", "0y") + " = 0."},
                 {{"A bullet fired level and one dropped land together.", "Both start with " + sub("v", "y") + " = 0."},
                  {"The vertical acceleration of a projectile is g.", "Gravity acts downward only."},
                  {"At the top of its path " + sub("v", "y") + " = 0.", "It stops rising."}},
                 {{"A ball thrown level falls slower than a dropped ball.", "They fall together."},
                  {"Horizontal speed makes a projectile fall slower.", "The vertical motion is independent."},
                  {"At the top of its path a projectile has zero speed.", "Its horizontal velocity remains."}},
                 {[](Rng& r) {
                     // Each height is 4.9 times a perfect square (1, 4, 9, 16), so with G = 9.8
                     // the fall time works out to about 1, 2, 3 or 4 seconds.
                     const double h = r.oneOf({4.9, 19.6, 44.1, 78.4});
                     // From h = ½ G t^2 the time is the square root of 2h / G. For example, h =
                     // 19.6 m gives 2 × 19.6 / 9.8 = 4 and t = 2 s. The alternatives leave out the
                     // 2 or the square root.
                     const double t = std::sqrt(2 * h / G);
                     return numericItem("A ball is thrown horizontally from the top of a cliff " + qty(h, 3, "m") +
                                            " high. How long does it take to reach the ground below?",
                                        t, 2, "s", {h / G, std::sqrt(h / G), 2 * h / G},
                                        {"Vertically it starts from rest: h = ^1/^2gt^2",
                                         "t = #\xD6(2h/g) = #\xD6(2 \xD7 " + num(h, 3) + " m / 9.8 m/s^2) = " +
                                             qty(t, 2, "s")});
                 }});
    t[4] = topic({"[Horizontally] nothing pushes a projectile (air resistance ignored): " + sub("v", "x") +
                      " stays constant and x = " + sub("v", "x") + "t."},
                 {{"A projectile's horizontal velocity stays constant.", "No horizontal force."},
                  {"The horizontal distance is " + sub("v", "x") + "t.", "Constant velocity."},
                  {"The horizontal acceleration of a projectile is zero.", "Air resistance ignored."}},
                 {{"A projectile slows down horizontally as it falls.", sub("v", "x") + " stays constant."},
                  {"The horizontal acceleration of a projectile is g.", "It is zero; g is vertical."},
                  {"Throwing faster makes a level throw land sooner.", "The fall time depends on height only."}},
                 {[](Rng& r) {
                     // Only the horizontal speed and the flight time matter. For example, v = 10
                     // m/s and t = 3 s give 30 m. The alternatives are the fall height ½ G t^2
                     // (44.1), that height added to the distance, and v / t.
                     const double v = r.steps(5, 25, 5), t = r.oneOf({1.0, 2.0, 3.0, 4.0});
                     return numericItem("A stone is thrown horizontally at " + qty(v, 2, "m/s") + " from a cliff and lands " +
                                            num(t, 2) + " s later. How far from the base of the cliff does it land?",
                                        v * t, 2, "m", {0.5 * G * t * t, v * t + 0.5 * G * t * t, v / t},
                                        {"Horizontally the speed is constant:",
                                         "x = " + sub("v", "x") + "t = " + qty(v, 2, "m/s") + " \xD7 " + qty(t, 2, "s") +
                                             " = " + qty(v * t, 2, "m")});
                 }});
    t[5] = topic({"[Projectile motion] combines steady horizontal motion with free fall.",
                  "On level ground the range is R = " + sub("v", "0") + "^2 sin2#q / g, largest at 45" + DEG + "."},
                 {{"On level ground the range is largest at 45" + DEG + ".", "sin 2#q is largest at 90" + DEG + "."},
                  {"Launch angles of 30" + DEG + " and 60" + DEG + " give equal ranges.", "sin 60" + DEG + " = sin 120" + DEG + "."},
                  {"A projectile's path is a parabola.", "x grows linearly, y quadratically."}},
                 {{"The range is largest at 60" + DEG + ".", "It is largest at 45" + DEG + "."},
                  {"A projectile's path is a circle.", "It is a parabola."},
                  {"The speed of a projectile is least at launch.", "It is least at the top."}},
                 {[](Rng& r) {
                     // The launch angles are 15, 30, 45 and 60 degrees. 30 and 60 give equal
                     // ranges, which matches a true statement of the topic.
                     const double v = r.steps(10, 30, 5), th = r.oneOf({15, 30, 45, 60});
                     // sin 2θ is taken of twice the angle, converted once. For example, v = 20 m/s
                     // at 30 degrees gives 400 × 0.866 / 9.8 ≈ 35.3 m.
                     const double R = v * v * std::sin(rad(2 * th)) / G;
                     return numericItem("A ball is kicked at " + qty(v, 2, "m/s") + ", " + num(th, 2) + DEG +
                                            " above level ground. What is its range?",
                                        R, 2, "m", {v * v / G, v * v * std::sin(rad(th)) / G, v * v * std::sin(rad(2 * th)) / (2 * G)},
                                        {"R = " + sub("v", "0") + "^2 sin2#q / g", "= (" + num(v, 2) + " m/s)^2 \xD7 sin " +
                                                                          num(2 * th, 2) + DEG + " / 9.8 m/s^2",
                                         "= " + qty(R, 2, "m")});
                 }});
    t[6] = topic({"[Newton's law of gravitation]: any two masses attract with F = G" + sub("m", "1") + sub("m", "2") +
                      "/r^2,",
                  "G = 6.67 \xD7 10^-^1^1 N\xB7m^2/kg^2. Doubling the distance quarters the force."},
                 {{"Gravity between two masses falls off as 1/r^2.", "Inverse-square law."},
                  {"Doubling the distance makes the force a quarter.", "(1/2)^2 = 1/4."},
                  {"You pull the Earth as hard as it pulls you.", "Third law."}},
                 {{"Doubling the distance halves the gravitational force.", "It quarters it."},
                  {"Only very large bodies attract each other.", "Every pair of masses attracts."},
                  {"G is the same as g.", "G is a universal constant; g is 9.8 m/s^2 here."}},
                 {[](Rng& r) {
                     // The masses and distance are chosen for people standing near each other, so
                     // the answer is tiny and printed in whatever form num produces.
                     const double m1 = r.oneOf({50, 60, 80}), m2 = r.oneOf({60, 70, 100}), d = r.oneOf({0.50, 1.0, 2.0});
                     // The gravitational constant is written out as 6.67e-11 because the name G in
                     // this file already holds 9.8. For example, 60 kg and 70 kg at 1.0 m give
                     // about 2.8e-7 N.
                     const double f = 6.67e-11 * m1 * m2 / (d * d);
                     return numericItem("Two people of " + qty(m1, 2, "kg") + " and " + qty(m2, 2, "kg") + " stand " +
                                            qty(d, 2, "m") + " apart. What gravitational force do they exert on each other?",
                                        f, 2, "N", {f * d, f * d * d * d, 6.67e-11 * (m1 + m2) / (d * d)},
                                        {"F = G" + sub("m", "1") + sub("m", "2") + "/r^2",
                                         "= 6.67 \xD7 10^-^1^1 \xD7 " + num(m1, 2) + " \xD7 " + num(m2, 2) + " / " +
                                             num(d, 2) + "^2 N",
                                         "= " + qty(f, 2, "N")});
                 }});
    t[7] = topic({"[Kepler's laws]: planets move on ellipses with the Sun at one focus; a line to the Sun sweeps "
                  "equal areas in equal times; T^2 #\xB5 r^3."},
                 {{"Planetary orbits are ellipses with the Sun at a focus.", "Kepler's first law."},
                  {"A planet moves fastest when nearest the Sun.", "Equal areas in equal times."},
                  {"T^2 is proportional to r^3.", "Kepler's third law."}},
                 {{"Planets move fastest when farthest from the Sun.", "Slowest there."},
                  {"The Sun is at the centre of each elliptical orbit.", "It is at a focus."},
                  {"T is proportional to r.", "T^2 #\xB5 r^3."}},
                 {[](Rng& r) {
                     // Each ratio k is a perfect square, so k^1.5 is the whole number 8, 27 or 64.
                     // The answer is exact, and the alternatives k, k^2 and √k are easy to tell
                     // apart.
                     const double k = r.oneOf({4, 9, 16});
                     // From T^2 ∝ r^3, the period ratio is the radius ratio raised to 3/2.
                     const double ratio = std::pow(k, 1.5);
                     return numericItem("Planet B's orbit has " + num(k, 2) + " times the radius of planet A's. How many "
                                        "times longer is B's year?",
                                        ratio, 2, "times", {k, k * k, std::sqrt(k)},
                                        {"T^2 #\xB5 r^3, so T #\xB5 r^3^/^2", "T ratio = " + num(k, 2) + "^3^/^2 = " +
                                                                               num(ratio, 2)});
                 }});
    t[8] = topic({"A [satellite] in a circular orbit falls around the Earth: gravity is its centripetal force,",
                  "GMm/r^2 = mv^2/r, so v = #\xD6(GM/r). The speed does not depend on the satellite's mass."},
                 {{"A satellite's orbital speed does not depend on its mass.", "v = #\xD6(GM/r)."},
                  {"Lower orbits are faster.", "v grows as r shrinks."},
                  {"Astronauts in orbit are in free fall.", "They fall with the station."}},
                 {{"Astronauts float because there is no gravity in orbit.", "Gravity is nearly as strong; they fall."},
                  {"Heavier satellites need higher orbital speeds.", "The mass cancels out."},
                  {"Higher orbits are faster.", "Higher orbits are slower."}},
                 {[](Rng& r) {
                     // The orbital radii are measured from the Earth's centre. Earth's mass,
                     // 5.97e24 kg, is written inline, like the gravitational constant.
                     const double rr = r.oneOf({6.7e6, 7.0e6, 8.0e6, 1.0e7});
                     // For example, rr = 1.0e7 m gives GM / r ≈ 3.98e7 and v ≈ 6310 m/s. The
                     // alternatives are v^2 / r (the centripetal acceleration), GM / r without the
                     // root, and v times √2.
                     const double v = std::sqrt(6.67e-11 * 5.97e24 / rr);
                     return numericItem("What is the speed of a satellite in a circular orbit of radius " + num(rr, 2) +
                                            " m about the Earth (M = 5.97 \xD7 10^2^4 kg)?",
                                        v, 2, "m/s", {v * v / rr, 6.67e-11 * 5.97e24 / rr, v * std::sqrt(2.0)},
                                        {"v = #\xD6(GM/r)", "= #\xD6(6.67 \xD7 10^-^1^1 \xD7 5.97 \xD7 10^2^4 / " + num(rr, 2) +
                                                               ") m/s",
                                         "= " + qty(v, 2, "m/s")});
                 }});
    // This is the last chapter function in this file. Its nine filled topics go back to the
    // caller, which assembles the sample content.
    return d;
}

}  // namespace quiz::sample
