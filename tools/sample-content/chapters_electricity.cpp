// Chapters 15 to 18, 20 and 21: electricity and magnetism.
#include "chapters.h"

namespace quiz::sample {

namespace {
// Pi converts degrees to radians in the flux maker. It also enters the reactance, resonance and
// generator formulas of chapters 20 and 21.
constexpr double Pi = 3.14159265358979;
// K is the Coulomb constant in N·m²/C², the same 8.99 × 10^9 the worked steps print, so the
// computed answers agree with the arithmetic shown to the reader.
constexpr double K = 8.99e9;
// DEG and OHM are unit strings shared by topic texts and makers, so every item appends the same
// marker. They are built once and only read afterwards.
const std::string DEG = "\xB0";
const std::string OHM = "#W";
}  // namespace

// Chapter 15, electric charge. It fills the overview lines, then topic slots 0 to 8. Slots 0, 2,
// 5, 6 and 7 get a numeric maker; the others hold only ideas, facts and myths.
ChapterData chapter15() {
    ChapterData d;
    d.overview = {"[Electric charge] comes in two kinds, positive and negative; like charges repel, unlike "
                  "charges attract.",
                  "Charge is measured in coulombs (C); the electron carries _1.6 \xD7 10^-^1^9 C."};
    // A reference, so each t[i] assignment below writes straight into d.topics rather than into a
    // copy that would be lost on return.
    auto& t = d.topics;
    // Each fact pairs a true statement with a short reason. Each myth pairs a false statement with
    // its brief correction. The same pattern holds for every topic in the file.
    t[0] = topic({"[Electric charges]: protons are positive, electrons negative. Charge is conserved and comes in "
                  "whole multiples of e = 1.6 \xD7 10^-^1^9 C."},
                 {{"Charge is conserved.", "It moves; it is not created."},
                  {"Like charges repel.", "Unlike charges attract."}},
                 {{"Like charges attract.", "They repel."},
                  {"Rubbing creates new charge.", "It moves electrons."}},
                 {[](Rng& r) {
                     // The charge is one of four multiples of 1.6e-19, so the answer comes out as
                     // an electron count. For example 1.6e-18 gives 10, 8.0e-19 gives 5, 3.2e-18
                     // gives 20 and 4.8e-17 gives 300.
                     const double q = r.oneOf({1.6e-18, 3.2e-18, 8.0e-19, 4.8e-17});
                     // The unit argument is empty because the answer is a count. The alternatives
                     // multiply by e instead of dividing, invert the ratio, or are ten times the
                     // true count.
                     return numericItem("How many electrons carry a total charge of _" + num(q, 2) + " C?", q / 1.6e-19, 2,
                                        "", {q * 1.6e-19, 1.6e-19 / q, q / 1.6e-19 * 10},
                                        {"n = q/e = " + num(q, 2) + " C / 1.6 \xD7 10^-^1^9 C = " + num(q / 1.6e-19, 2)});
                 }});
    // No maker list is passed, so makers takes its default of an empty vector and this topic
    // supplies only its idea, fact and myth statements.
    t[1] = topic({"In [conductors] charges move freely (metals); in [insulators] they stay put (glass, rubber)."},
                 {{"Metals are good electrical conductors.", "Free electrons."},
                  {"Rubber is an insulator.", "Charges cannot move."}},
                 {{"Glass is a good conductor.", "An insulator."},
                  {"In a conductor the protons carry the current.", "Electrons move."}});
    // The maker below splits the total equally. This rests on the spheres being identical, as the
    // second fact says.
    t[2] = topic({"[Charging by contact]: touching a charged body to a neutral conductor shares the charge; "
                  "both end with the same sign."},
                 {{"Charging by contact gives the same sign of charge.", "Charge is shared."},
                  {"Two identical spheres touching share charge equally.", "Symmetry."}},
                 {{"Charging by contact gives the opposite sign.", "The same sign."},
                  {"Touching spheres keep their own charges.", "They share."}},
                 {[](Rng& r) {
                     // b is drawn from a range that ends at 0, so the second sphere may be
                     // negative or neutral. The shared charge can then be negative: a = 2 and b =
                     // -6 give (2 - 6)/2 = -2.
                     const double a = r.steps(2, 10, 2), b = r.steps(-6, 0, 2);
                     // When b is negative, the solution line prints its magnitude -b after a
                     // separate sign token, so no doubled sign appears. For a = 4 and b = -2 it
                     // shows 4 and 2 and the result 1. The alternatives are the unhalved sum, half
                     // the difference, and a left unchanged.
                     return numericItem("Identical metal spheres carry " + qty(a, 2, "!C") + " and " + qty(b, 2, "!C") +
                                            ". They touch and separate. What charge does each carry?",
                                        (a + b) / 2, 2, "!C", {a + b, (a - b) / 2, a},
                                        {"The total charge is shared equally:",
                                         "q = (" + num(a, 2) + (b < 0 ? " _ " + num(-b, 2) : " + " + num(b, 2)) + ")/2 !C = " + qty((a + b) / 2, 2, "!C")});
                 }});
    t[3] = topic({"An [electroscope] shows charge: its leaves repel and spread when it carries charge of either "
                  "sign."},
                 {{"An electroscope's leaves spread when charged.", "They repel."},
                  {"A charged rod brought near makes the leaves spread.", "Induction."}},
                 {{"An electroscope's leaves spread only for + charge.", "For either sign."},
                  {"The leaves attract each other when charged.", "They repel."}});
    // This topic has no maker. Its fact about the 10^42 ratio appears only as text.
    t[4] = topic({"The [electric force] between charges acts along the line joining them; it is far stronger than "
                  "gravity between the same particles."},
                 {{"The electric force acts along the joining line.", "Central force."},
                  {"The electric force far exceeds gravity for electrons.", "By about 10^4^2."}},
                 {{"The electric force is weaker than gravity.", "Much stronger."},
                  {"Electric forces act only on contact.", "They act at a distance."}});
    // Formula text is assembled at run time by concatenating sub() pieces with string literals.
    // The topic gets two idea strings: the law and the alternative form of the constant.
    t[5] = topic({"[Coulomb's law]: F = k" + sub("q", "1") + sub("q", "2") + "/r^2 with k = 8.99 \xD7 10^9 N\xB7m^2/C^2.",
                  "The constant is also written k = 1/(4#p" + sub("#e", "0") + "), " + sub("#e", "0") +
                      " = 8.85 \xD7 10^-^1^2 C^2/N\xB7m^2."},
                 {{"Coulomb's force falls off as 1/r^2.", "Inverse square."},
                  {"Doubling one charge doubles the force.", "F #\xB5 q."}},
                 {{"Doubling the distance halves the force.", "Quarters it."},
                  {"Coulomb's force grows with distance.", "It falls."}},
                 {[](Rng& r) {
                     // q1 and q2 are whole numbers scaled by 1e-6 on the next line, matching the ×
                     // 10^-6 C written in the worked step.
                     const double q1 = r.oneOf({1, 2, 3, 4}), q2 = r.oneOf({2, 5, 6}), rr = r.oneOf({0.10, 0.20, 0.30});
                     // Example: q1 = 2, q2 = 5 and rr = 0.10 give 8.99e9 × 1e-11 / 0.01 = 8.99 N.
                     const double f = K * q1 * 1e-6 * q2 * 1e-6 / (rr * rr);
                     // The alternatives f × rr and f × rr × rr amount to dividing by r once or not
                     // at all, the usual slips with the inverse square.
                     return numericItem("Charges of " + qty(q1, 2, "!C") + " and " + qty(q2, 2, "!C") + " are " + qty(rr, 2, "m") +
                                            " apart. What force acts between them?",
                                        f, 2, "N", {f * rr, f * rr * rr},
                                        {"F = k" + sub("q", "1") + sub("q", "2") + "/r^2",
                                         sub("q", "1") + sub("q", "2") + " = (" + num(q1, 2) + " \xD7 10^-^6 C)(" + num(q2, 2) +
                                             " \xD7 10^-^6 C) = " + num(q1 * q2 * 1e-12, 2) + " C^2",
                                         "F = 8.99 \xD7 10^9 \xD7 " + num(q1 * q2 * 1e-12, 2) + " / " + num(rr, 2) + "^2",
                                         "= " + qty(f, 2, "N")});
                 }});
    // Slot 6 treats the field of a point charge. Its maker scales charge by 1e-9 rather than the
    // 1e-6 of the Coulomb maker.
    t[6] = topic({"The [electric field] E = F/q is the force per unit positive charge, in N/C. A point charge makes "
                  "E = kq/r^2."},
                 {{"E points away from a positive charge.", "Force on a + test charge."},
                  {"Electric field is measured in N/C.", "Force per charge."}},
                 {{"E points toward a positive charge.", "Away from it."},
                  {"The field depends on the test charge used.", "It does not."}},
                 {[](Rng& r) {
                     // q is taken in the nC unit the question shows and scaled by 1e-9 below. For
                     // q = 2 and rr = 0.20: 8.99e9 × 2e-9 = 17.98, divided by 0.04 gives about
                     // 449.5 N/C.
                     const double q = r.oneOf({1, 2, 4, 5}), rr = r.oneOf({0.10, 0.20, 0.50});
                     const double e = K * q * 1e-9 / (rr * rr);
                     // e / 1000 offers a value off by a factor of a thousand. The other
                     // alternatives divide by r only once.
                     return numericItem("What is the electric field " + qty(rr, 2, "m") + " from a charge of " + qty(q, 2, "nC") +
                                            "?",
                                        e, 2, "N/C", {e * rr, e / 1000, K * q * 1e-9 / rr},
                                        {"E = kq/r^2 = 8.99 \xD7 10^9 \xD7 " + num(q, 2) + " \xD7 10^-^9 / " + num(rr, 2) + "^2",
                                         "= " + qty(e, 2, "N/C")});
                 }});
    t[7] = topic({"Between oppositely charged [parallel plates] the field is uniform: E = V/d, pointing from + to _."},
                 {{"The field between parallel plates is uniform.", "Same everywhere inside."},
                  {"E = V/d between parallel plates.", "Volts per metre."}},
                 {{"The field between plates is strongest near the + plate.", "It is uniform."},
                  {"E = Vd between parallel plates.", "E = V/d."}},
                 {[](Rng& r) {
                     // dd is in metres. The question shows it as dd × 1000 in mm while the answer
                     // divides by metres: 300 V over 0.010 m (shown as 10 mm) gives 30000 V/m. The
                     // alternative V / (dd × 1000) is the value obtained if the millimetre figure
                     // is used unconverted.
                     const double V = r.steps(100, 600, 100), dd = r.oneOf({0.005, 0.010, 0.020});
                     return numericItem("Parallel plates " + qty(dd * 1000, 2, "mm") + " apart are held at " + qty(V, 2, "V") +
                                            ". What is the field between them?",
                                        V / dd, 2, "V/m", {V * dd, V / (dd * 1000), dd / V},
                                        {"E = V/d = " + qty(V, 2, "V") + " / " + qty(dd, 2, "m") + " = " + qty(V / dd, 2, "V/m")});
                 }});
    // The last topic of chapter 15 has no maker. It closes the chapter's nine slots before d is
    // returned.
    t[8] = topic({"On a [charged conductor] in equilibrium the charge sits on the outer surface, E = 0 inside, and "
                  "charge gathers at sharp points."},
                 {{"Inside a charged conductor E = 0.", "Charges rearrange."},
                  {"Charge gathers at sharp points of a conductor.", "Lightning rods."}},
                 {{"Charge spreads evenly through a conductor's volume.", "It sits on the surface."},
                  {"The field inside a charged conductor is largest.", "It is zero."}});
    return d;
}

// Chapter 16, potential and capacitance. Every slot except 1 and 3 carries a maker, so seven of
// the nine topics can produce numeric items.
ChapterData chapter16() {
    ChapterData d;
    d.overview = {"[Electric potential] V is potential energy per unit charge, in volts (1 V = 1 J/C).",
                  "Capacitors store charge and energy: Q = CV."};
    auto& t = d.topics;
    t[0] = topic({"The [electric potential] V = PE/q; a charge q moved through #DV gains energy q#DV."},
                 {{"One volt is one joule per coulomb.", "V = PE/q."},
                  {"Positive charges move toward lower potential.", "Downhill."}},
                 {{"The volt is a unit of charge.", "Of potential."},
                  {"Electrons move toward lower potential.", "Toward higher potential."}},
                 {[](Rng& r) {
                     // For q = 3 and V = 12 the energy is W = 36 J. The alternatives divide one
                     // value by the other in each order.
                     const double q = r.oneOf({2, 3, 5}), V = r.steps(6, 24, 6);
                     return numericItem("How much energy does a " + qty(q, 2, "C") + " charge gain moving through " +
                                            qty(V, 2, "V") + "?",
                                        q * V, 2, "J", {V / q, q / V},
                                        {"W = q#DV = " + qty(q, 2, "C") + " \xD7 " + qty(V, 2, "V") + " = " + qty(q * V, 2, "J")});
                 }});
    t[1] = topic({"[Potential and field]: E points toward falling potential; in a uniform field #DV = Ed."},
                 {{"E points toward lower potential.", "Downhill."},
                  {"In a uniform field #DV = Ed.", "V/m = N/C."}},
                 {{"E points toward higher potential.", "Lower."},
                  {"V/m and N/C are different units.", "They are the same."}});
    t[2] = topic({"[Potential and energy]: an electron accelerated through 1 V gains 1 eV = 1.6 \xD7 10^-^1^9 J."},
                 {{"1 eV = 1.6 \xD7 10^-^1^9 J.", "e \xD7 1 V."},
                  {"An electron through 100 V gains 100 eV.", "q#DV."}},
                 {{"The electron volt is a unit of potential.", "Of energy."},
                  {"1 eV = 1 J.", "1.6 \xD7 10^-^1^9 J."}},
                 {[](Rng& r) {
                     // KE = V × 1.6e-19 J, so 500 V gives 8.0e-17 J. The alternatives divide by e,
                     // give e alone, or give V itself, which is the same energy expressed in eV.
                     const double V = r.steps(100, 1000, 100);
                     return numericItem("An electron is accelerated from rest through " + qty(V, 2, "V") +
                                            ". What kinetic energy does it gain, in joules?",
                                        V * 1.6e-19, 2, "J", {V / 1.6e-19, 1.6e-19, V},
                                        {"KE = e#DV = 1.6 \xD7 10^-^1^9 C \xD7 " + qty(V, 2, "V") + " = " + qty(V * 1.6e-19, 2, "J")});
                 }});
    t[3] = topic({"A [conductor] in equilibrium is an equipotential: every point of it has the same V."},
                 {{"A conductor in equilibrium is an equipotential.", "E = 0 inside."},
                  {"No work moves a charge along an equipotential.", "#DV = 0."}},
                 {{"Points on a charged conductor have different V.", "Same V."},
                  {"Moving a charge along an equipotential takes work.", "No work."}});
    // The myth's correction carries the contrast with E = kq/r^2. The maker's first alternative, v
    // / rr, is exactly that field value.
    t[4] = topic({"A [point charge] makes the potential V = kq/r, a scalar that falls off as 1/r."},
                 {{"The potential of a point charge is kq/r.", "Falls off as 1/r."},
                  {"Potentials add as scalars.", "No directions."}},
                 {{"The potential of a point charge is kq/r^2.", "That is E; V = kq/r."},
                  {"Potentials add as vectors.", "As scalars."}},
                 {[](Rng& r) {
                     // v = 8.99e9 × q × 1e-9 / rr, so q = 2 and rr = 0.25 give 17.98 / 0.25 ≈ 71.9
                     // V. The alternatives divide or multiply once more by r, or scale by 1000.
                     const double q = r.oneOf({1, 2, 5}), rr = r.oneOf({0.10, 0.25, 0.50});
                     const double v = K * q * 1e-9 / rr;
                     return numericItem("What is the potential " + qty(rr, 2, "m") + " from a " + qty(q, 2, "nC") + " charge?",
                                        v, 2, "V", {v / rr, v * rr, v * 1000},
                                        {"V = kq/r = 8.99 \xD7 10^9 \xD7 " + num(q, 2) + " \xD7 10^-^9 / " + num(rr, 2),
                                         "= " + qty(v, 2, "V")});
                 }});
    t[5] = topic({"[Between plates]: the potential changes evenly from one plate to the other, V = Ed."},
                 {{"V changes evenly between parallel plates.", "Uniform E."},
                  {"Halfway between plates V is half the total.", "Linear."}},
                 {{"V is the same everywhere between plates.", "It changes linearly."},
                  {"Between plates V = E/d.", "V = Ed."}},
                 {[](Rng& r) {
                     // dd is in metres but shown as dd × 100 in cm. E = 2000 V/m and dd = 0.02
                     // give 40 V. E × dd × 100 is the result if the centimetre figure is used
                     // unconverted, and E / dd swaps the relation.
                     const double E = r.steps(1000, 5000, 1000), dd = r.oneOf({0.01, 0.02, 0.05});
                     return numericItem("The field between two plates " + qty(dd * 100, 2, "cm") + " apart is " + qty(E, 2, "V/m") +
                                            ". What is the potential difference?",
                                        E * dd, 2, "V", {E / dd, E * dd * 100},
                                        {"V = Ed = " + qty(E, 2, "V/m") + " \xD7 " + qty(dd, 2, "m") + " = " + qty(E * dd, 2, "V")});
                 }});
    t[6] = topic({"[Capacitance] C = Q/V, in farads. A parallel-plate capacitor has C = " + sub("#e", "0") + "A/d."},
                 {{"C = Q/V.", "Definition."},
                  {"Closer plates give a larger capacitance.", "C = " + sub("#e", "0") + "A/d."}},
                 {{"Closer plates give a smaller capacitance.", "Larger."},
                  {"C = QV.", "C = Q/V."}},
                 {[](Rng& r) {
                     // No power-of-ten scaling is applied, because capacitance and charge carry
                     // the same 10^-6 unit; the energy maker below writes c × 10^-6 F for that
                     // capacitance unit. So 10 at 12 V gives 120. The alternative 0.5 × c × v
                     // borrows the shape of the energy formula.
                     const double c = r.oneOf({2, 5, 10, 20}), v = r.steps(6, 24, 6);
                     return numericItem("A " + qty(c, 2, "!F") + " capacitor is charged to " + qty(v, 2, "V") +
                                            ". What charge does it hold?",
                                        c * v, 2, "!C", {c / v, v / c, 0.5 * c * v},
                                        {"Q = CV = " + qty(c, 2, "!F") + " \xD7 " + qty(v, 2, "V") + " = " + qty(c * v, 2, "!C")});
                 }});
    t[7] = topic({"[Capacitors] in parallel add: C = " + sub("C", "1") + " + " + sub("C", "2") + "; in series 1/C = 1/" +
                  sub("C", "1") + " + 1/" + sub("C", "2") + ". A dielectric raises C by the factor #k."},
                 {{"Capacitors in parallel add their capacitances.", "Same V."},
                  {"A dielectric increases capacitance.", "By #k."}},
                 {{"Capacitors in series add their capacitances.", "Reciprocals add."},
                  {"A dielectric decreases capacitance.", "Increases."}},
                 {[](Rng& r) {
                     // The series rule is written as product over sum: a = 3 and b = 6 give 18/9 =
                     // 2, and a = 6, b = 3 give the same. The alternatives are the parallel sum,
                     // the mean and the bare product.
                     const double a = r.oneOf({2, 3, 4, 6}), b = r.oneOf({3, 6, 12});
                     const double s = a * b / (a + b);
                     return numericItem("Capacitors of " + qty(a, 2, "!F") + " and " + qty(b, 2, "!F") +
                                            " are joined in series. What is the total capacitance?",
                                        s, 2, "!F", {a + b, (a + b) / 2, a * b},
                                        {"1/C = 1/" + num(a, 2) + " + 1/" + num(b, 2), "C = " + qty(s, 2, "!F")});
                 }});
    // Slot 8 holds the capacitor energy topic. Its maker shows why doubling V quadruples U, since
    // v enters squared.
    t[8] = topic({"A charged capacitor stores [energy] U = ^1/^2CV^2 = ^1/^2QV."},
                 {{"A capacitor's energy is ^1/^2CV^2.", "Work of charging."},
                  {"Doubling V quadruples the stored energy.", "V^2."}},
                 {{"A capacitor's energy is CV.", "That is Q."},
                  {"Doubling V doubles the stored energy.", "Quadruples."}},
                 {[](Rng& r) {
                     // Here c is scaled by 1e-6, unlike in the charge maker, because the answer is
                     // in joules: c = 100 and v = 20 give 0.5 × 1e-4 × 400 = 0.02 J. The last
                     // alternative drops that scaling, and 2 × u drops the half.
                     const double c = r.oneOf({10, 20, 50, 100}), v = r.steps(10, 50, 10);
                     const double u = 0.5 * c * 1e-6 * v * v;
                     return numericItem("How much energy does a " + qty(c, 2, "!F") + " capacitor store at " + qty(v, 2, "V") + "?",
                                        u, 2, "J", {2 * u, c * 1e-6 * v, 0.5 * c * v * v},
                                        {"U = ^1/^2CV^2 = ^1/^2 \xD7 " + num(c, 2) + " \xD7 10^-^6 F \xD7 (" + num(v, 2) + " V)^2",
                                         "= " + qty(u, 2, "J")});
                 }});
    return d;
}

namespace {
// Shared maker for a current from Ohm's law, used by chapter 17's Ohm's-law topic and chapter 18's
// closed-circuit topic. For v = 12 and R = 4 the current is 3 A. Being in an unnamed namespace, it
// is visible only within this file.
Item ohm(Rng& r) {
    const double v = r.oneOf({6, 9, 12, 24}), R = r.oneOf({2, 3, 4, 6, 8});
    return numericItem("A " + qty(R, 2, OHM) + " resistor is connected to a " + qty(v, 2, "V") +
                           " battery. What current flows?",
                       v / R, 2, "A", {v * R, R / v},
                       {"Ohm's law: I = V/R = " + qty(v, 2, "V") + " / " + qty(R, 2, OHM) + " = " + qty(v / R, 2, "A")});
}
// Shared maker for P = VI, used by chapter 17's power topic. For v = 230 and i = 5 the power is
// 1150 W. The alternatives are V/I, I²V and the answer divided by 1000, which is the kilowatt
// figure.
Item power(Rng& r) {
    const double v = r.oneOf({120, 230}), i = r.oneOf({0.5, 2, 5, 10});
    return numericItem("An appliance draws " + qty(i, 2, "A") + " at " + qty(v, 3, "V") + ". What power does it use?", v * i, 2,
                       "W", {v / i, i * i * v, v * i / 1000},
                       {"P = VI = " + qty(v, 3, "V") + " \xD7 " + qty(i, 2, "A") + " = " + qty(v * i, 2, "W")});
}
}  // namespace

// Chapter 17, current and resistance. Slots 0, 3 and 4 have their own lambdas, slots 5 and 8 reuse
// ohm and power, and slots 1, 2, 6 and 7 have no maker.
ChapterData chapter17() {
    ChapterData d;
    d.overview = {"An [electric current] is a flow of charge: I = #DQ/#Dt, in amperes (1 A = 1 C/s).",
                  "A potential difference drives the current; resistance opposes it: V = IR."};
    auto& t = d.topics;
    t[0] = topic({"[Electric current] I = #DQ/#Dt. By convention it flows the way positive charge would move."},
                 {{"One ampere is one coulomb per second.", "I = Q/t."},
                  {"Conventional current flows from + to _ outside.", "Convention."}},
                 {{"Current is measured in volts.", "In amperes."},
                  {"Conventional current follows the electrons.", "Opposite to them."}},
                 {[](Rng& r) {
                     // This t is the lambda's own time value. The captureless lambda cannot see
                     // the outer topics reference, so the names do not clash. For q = 60 and t =
                     // 20 the current is 3 A.
                     const double q = r.steps(10, 120, 10), t = r.oneOf({5, 10, 20, 60});
                     return numericItem("A charge of " + qty(q, 2, "C") + " passes a point in " + qty(t, 2, "s") +
                                            ". What is the current?",
                                        q / t, 2, "A", {q * t, t / q},
                                        {"I = #DQ/#Dt = " + qty(q, 2, "C") + " / " + qty(t, 2, "s") + " = " + qty(q / t, 2, "A")});
                 }});
    t[1] = topic({"A [field] inside a wire pushes the charges; they drift slowly while the signal travels almost "
                  "at the speed of light."},
                 {{"Electrons drift slowly along a wire.", "mm/s."},
                  {"A field inside the wire drives the current.", "From the battery."}},
                 {{"Electrons race through a wire at light speed.", "They drift slowly."},
                  {"No field exists in a wire carrying current.", "A field drives it."}});
    t[2] = topic({"[Conductors] carry current easily because they have free electrons; copper and aluminium are "
                  "common wire metals."},
                 {{"Copper is a good conductor.", "Free electrons."},
                  {"Good conductors have many free charges.", "Carriers."}},
                 {{"Plastics are good conductors.", "Insulators."},
                  {"Protons carry current in metal wires.", "Electrons."}});
    // The second idea line gives the temperature rule. The maker below uses only R = ρL/A at
    // copper's fixed resistivity.
    t[3] = topic({"[Resistivity] #r is a property of the material: R = #rL/A, #r in " + OHM + "\xB7m.",
                  "In metals it grows with temperature: #r = " + sub("#r", "0") + "(1 + #a#DT)."},
                 {{"R = #rL/A.", "Longer is more, thicker is less."},
                  {"Metals' resistivity grows with temperature.", "More collisions."}},
                 {{"A thicker wire has more resistance.", "Less."},
                  {"Resistivity depends on the wire's length.", "R does; #r does not."}},
                 {[](Rng& r) {
                     // Copper's resistivity of 1.7e-8 is fixed in the code, and only length and
                     // area vary. L = 50 m and A = 1e-6 m² give 0.85 ohms.
                     const double L = r.steps(10, 100, 10), A = r.oneOf({1.0e-6, 2.0e-6, 5.0e-7});
                     const double R = 1.7e-8 * L / A;
                     // The alternatives swap L and A, drop the area, or scale the answer by 1000.
                     return numericItem("A copper wire (#r = 1.7 \xD7 10^-^8 " + OHM + "\xB7m) is " + qty(L, 2, "m") +
                                            " long with a cross-section of " + qty(A, 2, "m^2") + ". What is its resistance?",
                                        R, 2, OHM, {1.7e-8 * A / L, 1.7e-8 * L, R * 1000},
                                        {"R = #rL/A = 1.7 \xD7 10^-^8 \xD7 " + num(L, 2) + " / " + num(A, 2),
                                         "= " + qty(R, 2, OHM)});
                 }});
    t[4] = topic({"[Resistance] R = V/I, in ohms (" + OHM + "), measures how hard it is to push current through."},
                 {{"One ohm is one volt per ampere.", "R = V/I."},
                  {"A longer wire has more resistance.", "R #\xB5 L."}},
                 {{"The ohm is a unit of current.", "Of resistance."},
                  {"Resistance does not depend on the wire's size.", "R = #rL/A."}},
                 {[](Rng& r) {
                     const double v = r.oneOf({6, 12, 24}), i = r.oneOf({0.5, 2, 3});
                     return numericItem("A lamp carries " + qty(i, 2, "A") + " at " + qty(v, 2, "V") + ". What is its resistance?",
                                        v / i, 2, OHM, {v * i, i / v},
                                        {"R = V/I = " + qty(v, 2, "V") + " / " + qty(i, 2, "A") + " = " + qty(v / i, 2, OHM)});
                 }});
    t[5] = topic({"[Ohm's law]: for many conductors I is proportional to V, V = IR with R constant."},
                 {{"Ohm's law: V = IR.", "Linear."},
                  {"Doubling V across a resistor doubles I.", "R constant."}},
                 {{"Ohm's law: V = I/R.", "V = IR."},
                  {"Doubling V across a resistor halves I.", "Doubles."}},
                 {ohm});
    t[6] = topic({"A [battery] turns chemical energy into electrical energy; its emf #e is the energy it gives each "
                  "coulomb."},
                 {{"A battery converts chemical energy to electrical.", "Reactions."},
                  {"A 9 V battery gives 9 J to each coulomb.", "emf."}},
                 {{"A battery stores charge and releases it.", "It pumps charge; it stores energy."},
                  {"A battery's emf is measured in amperes.", "In volts."}});
    t[7] = topic({"[DC and AC]: direct current flows one way; alternating current reverses, in homes at 50 or 60 Hz."},
                 {{"Direct current flows one way only.", "DC."},
                  {"Household AC reverses many times a second.", "50-60 Hz."}},
                 {{"A battery delivers alternating current.", "Direct current."},
                  {"AC never changes direction.", "It alternates."}});
    t[8] = topic({"[Electric power] P = IV = I^2R = V^2/R, in watts; energy in kilowatt-hours."},
                 {{"P = IV.", "Energy per time."},
                  {"A kWh is 3.6 \xD7 10^6 J.", "1000 W \xD7 3600 s."}},
                 {{"P = I/V.", "P = IV."},
                  {"A kilowatt-hour is a unit of power.", "Of energy."}},
                 {power});
    return d;
}

// Chapter 18, circuits. Slot 0 reuses ohm and slot 5 has no maker; every other slot has its own
// lambda.
ChapterData chapter18() {
    ChapterData d;
    d.overview = {"An [electric circuit] is a closed path for current. Resistors combine in series and in "
                  "parallel; Kirchhoff's rules handle any network.",
                  "Capacitors with resistors make RC circuits that charge with time constant #t = RC."};
    auto& t = d.topics;
    t[0] = topic({"A [closed circuit] is needed for current to flow; a switch opens or closes it."},
                 {{"Current flows only in a closed circuit.", "A complete path."},
                  {"An open switch stops the current.", "Broken path."}},
                 {{"Current flows in an open circuit.", "It does not."},
                  {"A battery is used up when current flows back to it.", "Charge returns; energy is used."}},
                 {ohm});
    t[1] = topic({"In a [series circuit] the same current passes through each part; R = " + sub("R", "1") + " + " +
                  sub("R", "2") + " + ..."},
                 {{"Resistors in series carry the same current.", "One path."},
                  {"Series resistances add.", "R = " + sub("R", "1") + " + " + sub("R", "2") + "."}},
                 {{"Resistors in series share the current.", "The same current."},
                  {"Adding a series resistor raises the current.", "Lowers it."}},
                 {[](Rng& r) {
                     // For a = 4, b = 6 and v = 12 the current is 12/10 = 1.2 A. The first
                     // alternative adds the branch currents as if the resistors were in parallel.
                     // The second divides V by the parallel combination, and the third ignores b.
                     const double a = r.oneOf({2, 4, 6}), b = r.oneOf({3, 6, 10}), v = r.oneOf({12, 24});
                     return numericItem("Resistors of " + qty(a, 2, OHM) + " and " + qty(b, 2, OHM) + " in series are joined to " +
                                            qty(v, 2, "V") + ". What current flows?",
                                        v / (a + b), 2, "A", {v / a + v / b, v * (a + b) / (a * b), v / a},
                                        {"R = " + num(a, 2) + " + " + num(b, 2) + " = " + qty(a + b, 2, OHM),
                                         "I = V/R = " + qty(v / (a + b), 2, "A")});
                 }});
    t[2] = topic({"In a [parallel circuit] each branch has the same voltage; 1/R = 1/" + sub("R", "1") + " + 1/" +
                  sub("R", "2") + "."},
                 {{"Parallel branches have the same voltage.", "Joined at both ends."},
                  {"The parallel total is less than the smallest R.", "More paths."}},
                 {{"Parallel resistances add.", "Their reciprocals add."},
                  {"Adding a parallel branch raises the total R.", "Lowers it."}},
                 {[](Rng& r) {
                     // Product over sum: 4 and 12 give 48/16 = 3. Equal draws (6 and 6, or 12 and
                     // 12) give half of one resistor, the rule stated in slot 7.
                     const double a = r.oneOf({3, 4, 6, 12}), b = r.oneOf({6, 12});
                     return numericItem("Resistors of " + qty(a, 2, OHM) + " and " + qty(b, 2, OHM) +
                                            " are in parallel. What is their total resistance?",
                                        a * b / (a + b), 2, OHM, {a + b, (a + b) / 2, a * b},
                                        {"1/R = 1/" + num(a, 2) + " + 1/" + num(b, 2), "R = " + qty(a * b / (a + b), 2, OHM)});
                 }});
    t[3] = topic({"The [emf] #e is the energy per charge a source supplies; with internal resistance r the terminal "
                  "voltage is V = #e _ Ir."},
                 {{"Terminal voltage is #e _ Ir.", "Internal loss."},
                  {"With no current the terminal voltage equals #e.", "Ir = 0."}},
                 {{"Terminal voltage grows with the current drawn.", "It falls."},
                  {"emf is a force measured in newtons.", "Energy per charge, in volts."}},
                 {[](Rng& r) {
                     // The terminal voltage stays positive for every draw: at most 3 × 1.0 = 3 is
                     // subtracted from an emf of at least 9. For example 12 V, 0.5 ohms and 2 A
                     // give 11 V.
                     const double e = r.oneOf({9, 12}), rr = r.oneOf({0.5, 1.0}), i = r.oneOf({1, 2, 3});
                     return numericItem("A " + qty(e, 2, "V") + " battery with internal resistance " + qty(rr, 2, OHM) +
                                            " delivers " + qty(i, 2, "A") + ". What is its terminal voltage?",
                                        e - i * rr, 2, "V", {e + i * rr, e, i * rr},
                                        {"V = #e _ Ir = " + num(e, 2) + " V _ " + num(i, 2) + " A \xD7 " + qty(rr, 2, OHM),
                                         "= " + qty(e - i * rr, 2, "V")});
                 }});
    t[4] = topic({"[Kirchhoff's rules]: the currents into a junction add to zero (charge); the voltage changes "
                  "around a loop add to zero (energy)."},
                 {{"Currents into a junction equal currents out.", "Charge conservation."},
                  {"Voltage changes around a loop add to zero.", "Energy conservation."}},
                 {{"The loop rule comes from charge conservation.", "Energy conservation."},
                  {"More current leaves a junction than enters.", "Equal."}},
                 {[](Rng& r) {
                     // The junction rule adds the two inflows: a = 2.5 and b = 1.5 give 4 A. The
                     // alternatives use difference, product and mean instead of the sum.
                     const double a = r.steps(1, 4, 0.5), b = r.steps(0.5, 3, 0.5);
                     return numericItem("Currents of " + qty(a, 2, "A") + " and " + qty(b, 2, "A") +
                                            " flow into a junction, and one wire carries current out. How much?",
                                        a + b, 2, "A", {a - b, a * b, (a + b) / 2},
                                        {"Junction rule: in = out", "I = " + num(a, 2) + " + " + num(b, 2) + " = " +
                                                                         qty(a + b, 2, "A")});
                 }});
    // Slot 5 has no maker. It is the only slot of chapter 18 whose material is statements alone.
    t[5] = topic({"[Meters]: an ammeter goes in series and has tiny resistance; a voltmeter goes in parallel and has "
                  "huge resistance. A [motor] turns electrical energy into motion."},
                 {{"An ammeter is connected in series.", "Same current."},
                  {"A voltmeter has a very large resistance.", "Draws little current."}},
                 {{"A voltmeter is connected in series.", "In parallel."},
                  {"An ammeter has a very large resistance.", "Very small."}});
    t[6] = topic({"[Power in circuits]: P = IV = I^2R = V^2/R; resistors turn electrical energy into heat."},
                 {{"P = I^2R in a resistor.", "Joule heating."},
                  {"At fixed V, lower R dissipates more power.", "P = V^2/R."}},
                 {{"At fixed V, higher R dissipates more power.", "Less."},
                  {"P = IR^2.", "P = I^2R."}},
                 {[](Rng& r) {
                     // For i = 2 and R = 10 the power is 40 W. The alternatives are IR, which is
                     // the voltage, IR² and I/R.
                     const double i = r.oneOf({0.5, 1, 2, 3}), R = r.oneOf({4, 5, 10, 20});
                     return numericItem("A current of " + qty(i, 2, "A") + " flows through a " + qty(R, 2, OHM) +
                                            " resistor. What power does it dissipate?",
                                        i * i * R, 2, "W", {i * R, i * R * R, i / R},
                                        {"P = I^2R = (" + num(i, 2) + " A)^2 \xD7 " + qty(R, 2, OHM) + " = " + qty(i * i * R, 2, "W")});
                 }});
    t[7] = topic({"[Series-parallel] networks are solved step by step: combine parallel groups, then series, then "
                  "work back to each branch."},
                 {{"Reduce parallel groups first, then series.", "Step by step."},
                  {"Two equal resistors in parallel give half of one.", "R/2."}},
                 {{"Two equal resistors in parallel give twice one.", "Half."},
                  {"Series-parallel circuits cannot be simplified.", "They can, step by step."}},
                 {[](Rng& r) {
                     // The two equal b resistors in parallel combine to b/2, which is then added
                     // in series to a: a = 4 and b = 10 give 4 + 5 = 9 ohms. The alternatives
                     // treat the pair as series, count it as one resistor, or put a and b in
                     // parallel.
                     const double a = r.oneOf({2, 4, 5}), b = r.oneOf({6, 10, 12});
                     const double total = a + b / 2;
                     return numericItem("A " + qty(a, 2, OHM) + " resistor is in series with two " + qty(b, 2, OHM) +
                                            " resistors in parallel. What is the total resistance?",
                                        total, 2, OHM, {a + 2 * b, a + b, a * b / (a + b)},
                                        {"Parallel pair: " + num(b, 2) + "/2 = " + qty(b / 2, 2, OHM),
                                         "Total: " + num(a, 2) + " + " + num(b / 2, 2) + " = " + qty(total, 2, OHM)});
                 }});
    t[8] = topic({"An [RC circuit] charges with V = #e(1 _ e^-^t^/^R^C); the [time constant] #t = RC is the time to "
                  "reach 63% of the final value."},
                 {{"The time constant of an RC circuit is RC.", "#t = RC."},
                  {"After one #t a capacitor has 63% of its charge.", "1 _ 1/e."}},
                 {{"The time constant is R/C.", "RC."},
                  {"A capacitor charges fully in one #t.", "To 63%."}},
                 {[](Rng& r) {
                     // R is entered in kilo-ohms and C in the 10^-6 farad unit, so they are scaled
                     // by 1000 and 1e-6 before multiplying. R = 2 and C = 100 give 2000 × 1e-4 =
                     // 0.2 s. tau × 1000 is the value in milliseconds, and R / C inverts the
                     // product.
                     const double R = r.oneOf({1, 2, 5, 10}), C = r.oneOf({10, 47, 100});
                     const double tau = R * 1000 * C * 1e-6;
                     return numericItem("What is the time constant of a " + qty(R, 2, "k" + OHM) + " resistor with a " +
                                            qty(C, 2, "!F") + " capacitor?",
                                        tau, 2, "s", {R / C, tau * 1000, R * C},
                                        {"#t = RC = " + num(R, 2) + " \xD7 10^3 " + OHM + " \xD7 " + num(C, 2) + " \xD7 10^-^6 F",
                                         "= " + qty(tau, 2, "s")});
                 }});
    return d;
}

// Chapter 20, induction. Slots 1, 2, 4, 6, 7 and 8 carry makers, while slots 0, 3 and 5 are
// statements only.
ChapterData chapter20() {
    ChapterData d;
    d.overview = {"A changing [magnetic flux] induces an emf: Faraday's law #e = _N#D#F/#Dt.",
                  "Generators, transformers and inductors all rest on this."};
    auto& t = d.topics;
    t[0] = topic({"A changing magnetic field produces an [induced electric field] that can drive current around a "
                  "closed loop."},
                 {{"A changing B field induces an electric field.", "Faraday."},
                  {"A steady magnet beside a coil induces no current.", "No change."}},
                 {{"A steady magnetic field induces current.", "Only a changing one."},
                  {"Induced fields need a battery.", "No battery."}});
    t[1] = topic({"A rod of length L moving at v across a field B has a [motional emf] #e = BLv."},
                 {{"Motional emf is BLv.", "Force on charges in the rod."},
                  {"A faster rod gives a larger emf.", "#e #\xB5 v."}},
                 {{"Motional emf is B/Lv.", "BLv."},
                  {"A rod moving along the field lines gets an emf.", "It must cut them."}},
                 {[](Rng& r) {
                     // B = 0.5 T, L = 0.2 m and v = 4 m/s give 0.4 V. The alternatives move L or v
                     // into the denominator, or replace B with a divisor.
                     const double B = r.oneOf({0.20, 0.50, 0.80}), L = r.oneOf({0.20, 0.50, 1.0}), v = r.steps(2, 10, 2);
                     return numericItem("A rod " + qty(L, 2, "m") + " long moves at " + qty(v, 2, "m/s") +
                                            " across a field of " + qty(B, 2, "T") + ". What emf is induced?",
                                        B * L * v, 2, "V", {B * v / L, B * L / v, L * v / B},
                                        {"#e = BLv = " + num(B, 2) + " T \xD7 " + num(L, 2) + " m \xD7 " + num(v, 2) + " m/s = " +
                                             qty(B * L * v, 2, "V")});
                 }});
    t[2] = topic({"The [magnetic flux] #F = BA cos#q counts the field lines through an area, in webers (Wb)."},
                 {{"Magnetic flux is measured in webers.", "T\xB7m^2."},
                  {"Flux is largest when B is perpendicular to the area.", "cos 0" + DEG + " = 1."}},
                 {{"Flux is largest when B lies in the loop's plane.", "Zero then."},
                  {"Flux is measured in teslas.", "In webers."}},
                 {[](Rng& r) {
                     // th is in degrees and converted with Pi/180 before std::cos. At 0 the flux
                     // is B·A; at 60 it is half that. B = 0.2, A = 0.05 and th = 60 give 0.005 Wb.
                     // None of the alternatives depends on the angle.
                     const double B = r.oneOf({0.10, 0.20, 0.50}), A = r.oneOf({0.010, 0.020, 0.050}), th = r.oneOf({0, 60});
                     return numericItem("A loop of area " + qty(A, 2, "m^2") + " sits in a field of " + qty(B, 2, "T") +
                                            " whose lines make " + num(th, 2) + DEG +
                                            " with the loop's normal. What flux passes through it?",
                                        B * A * std::cos(th * Pi / 180), 2, "Wb", {B * A * 2, B / A, B * A * 10},
                                        {"#F = BA cos#q = " + num(B, 2) + " \xD7 " + num(A, 2) + " \xD7 cos " + num(th, 2) + DEG,
                                         "= " + qty(B * A * std::cos(th * Pi / 180), 2, "Wb")});
                 }});
    t[3] = topic({"The flux changes when B, the area or the angle changes: moving a magnet, growing a loop, or "
                  "turning a coil in a field."},
                 {{"Turning a coil in a field changes its flux.", "cos#q changes."},
                  {"Pushing a magnet into a coil changes its flux.", "B grows."}},
                 {{"Only a changing B can change the flux.", "Area and angle count too."},
                  {"A coil turning in a steady field keeps its flux.", "It changes."}});
    t[4] = topic({"[Faraday's law]: #e = _N#D#F/#Dt for a coil of N turns."},
                 {{"The induced emf grows with the rate of flux change.", "#D#F/#Dt."},
                  {"More turns give more emf.", "Factor N."}},
                 {{"The emf depends on the flux, not its change.", "On the change."},
                  {"More turns give less emf.", "More."}},
                 {[](Rng& r) {
                     // Only the magnitude is asked, so the minus sign of the law is dropped from
                     // the answer. N = 100, dphi = 0.02 and dt = 0.2 give 10 V. The alternatives
                     // leave out N, multiply by dt, or leave out dt.
                     const double N = r.oneOf({50, 100, 200}), dphi = r.oneOf({0.01, 0.02, 0.05}), dt = r.oneOf({0.1, 0.2, 0.5});
                     return numericItem("The flux through a coil of " + fixed(N, 0) + " turns changes by " + qty(dphi, 2, "Wb") +
                                            " in " + qty(dt, 2, "s") + ". What emf is induced?",
                                        N * dphi / dt, 2, "V", {dphi / dt, N * dphi * dt, N * dphi},
                                        {"|#e| = N#D#F/#Dt = " + fixed(N, 0) + " \xD7 " + num(dphi, 2) + " Wb / " + qty(dt, 2, "s"),
                                         "= " + qty(N * dphi / dt, 2, "V")});
                 }});
    t[5] = topic({"[Lenz's law]: the induced current flows so that its own field opposes the change of flux that "
                  "caused it."},
                 {{"The induced current opposes the change in flux.", "Lenz."},
                  {"Lenz's law follows from energy conservation.", "No free energy."}},
                 {{"The induced current aids the change in flux.", "Opposes it."},
                  {"A falling magnet speeds up inside a copper tube.", "It slows down."}});
    t[6] = topic({"A [generator] turns a coil in a magnetic field; its emf is sinusoidal, peak NBA#w."},
                 {{"A generator converts mechanical to electrical energy.", "Induction."},
                  {"A generator's peak emf is NBA#w.", "Rotating flux."}},
                 {{"A generator creates energy from nothing.", "From work done on it."},
                  {"A faster generator gives a smaller emf.", "Larger."}},
                 {[](Rng& r) {
                     // N = 100, B = 0.5, A = 0.02 and w = 314 give 314 V. The alternatives drop N,
                     // drop w, or divide the answer by 2π.
                     const double N = r.oneOf({50, 100}), B = r.oneOf({0.2, 0.5}), A = r.oneOf({0.01, 0.02}), w = r.oneOf({100, 314, 377});
                     return numericItem("A generator coil of " + fixed(N, 0) + " turns and area " + qty(A, 2, "m^2") +
                                            " spins at " + qty(w, 3, "rad/s") + " in " + qty(B, 2, "T") +
                                            ". What is its peak emf?",
                                        N * B * A * w, 2, "V", {B * A * w, N * B * A, N * B * A * w / (2 * Pi)},
                                        {sub("#e", "max") + " = NBA#w = " + fixed(N, 0) + " \xD7 " + num(B, 2) + " \xD7 " + num(A, 2) +
                                             " \xD7 " + num(w, 3),
                                         "= " + qty(N * B * A * w, 2, "V")});
                 }});
    t[7] = topic({"A [transformer] changes AC voltage: " + sub("V", "s") + "/" + sub("V", "p") + " = " + sub("N", "s") + "/" +
                  sub("N", "p") + "; an ideal one keeps the power."},
                 {{"A step-up transformer has more secondary turns.", sub("N", "s") + " > " + sub("N", "p") + "."},
                  {"Transformers work only with AC.", "Changing flux."}},
                 {{"Transformers work with steady DC.", "AC only."},
                  {"A step-up transformer raises the power.", "Power stays the same."}},
                 {[](Rng& r) {
                     // Every secondary count is below every primary count, so each item is
                     // step-down: 240 V with 200 and 20 turns gives 24 V. The alternatives invert
                     // the turns ratio, leave the voltage unchanged, or multiply by Ns alone.
                     const double vp = r.oneOf({120, 240}), np = r.oneOf({100, 200, 500}), ns = r.oneOf({10, 20, 50});
                     return numericItem("A transformer has " + num(np, 3) + " primary and " + num(ns, 2) +
                                            " secondary turns. The primary gets " + qty(vp, 3, "V") +
                                            ". What is the secondary voltage?",
                                        vp * ns / np, 2, "V", {vp * np / ns, vp, vp * ns},
                                        {sub("V", "s") + " = " + sub("V", "p") + sub("N", "s") + "/" + sub("N", "p") + " = " +
                                             num(vp, 3) + " \xD7 " + num(ns, 2) + "/" + num(np, 3) + " = " +
                                             qty(vp * ns / np, 2, "V")});
                 }});
    t[8] = topic({"An [inductor] opposes changes in current: #e = _L#DI/#Dt; it stores energy ^1/^2LI^2. L is in "
                  "henries."},
                 {{"An inductor opposes changes in current.", "Self-induction."},
                  {"An inductor stores energy ^1/^2LI^2.", "In its field."}},
                 {{"An inductor opposes steady current.", "Only changes."},
                  {"The henry is a unit of capacitance.", "Of inductance."}},
                 {[](Rng& r) {
                     // L is in henries and shown as L × 1000 in mH. L = 0.05, di = 2 and dt = 0.1
                     // give 1 V. The last alternative uses the millihenry figure unconverted,
                     // which is 1000 times too large.
                     const double L = r.oneOf({0.010, 0.050, 0.20}), di = r.oneOf({1, 2, 4}), dt = r.oneOf({0.01, 0.05, 0.1});
                     return numericItem("The current in a " + qty(L * 1000, 2, "mH") + " inductor changes by " + qty(di, 2, "A") +
                                            " in " + qty(dt, 2, "s") + ". What emf is induced?",
                                        L * di / dt, 2, "V", {L * di * dt, di / (L * dt), L * 1000 * di / dt},
                                        {"|#e| = L#DI/#Dt = " + num(L, 2) + " H \xD7 " + num(di, 2) + " A / " + qty(dt, 2, "s"),
                                         "= " + qty(L * di / dt, 2, "V")});
                 }});
    return d;
}

// Chapter 21, AC circuits. Slots 1 and 8 have no maker; the other seven generate numeric items.
ChapterData chapter21() {
    ChapterData d;
    d.overview = {"[Alternating current] changes direction many times a second. Resistors, inductors and "
                  "capacitors each respond differently; together they form an impedance Z.",
                  "At resonance, " + sub("X", "L") + " = " + sub("X", "C") + " and the current is largest."};
    auto& t = d.topics;
    // The literal is split after each \xD6 escape because a C++ hex escape would otherwise absorb
    // the following 2 as another hex digit. Adjacent literals are joined by the compiler.
    t[0] = topic({"[Effective values]: " + sub("I", "rms") + " = " + sub("I", "max") + "/#\xD6" "2 and " + sub("V", "rms") + " = " +
                  sub("V", "max") + "/#\xD6" "2; meters read rms values."},
                 {{sub("V", "rms") + " = " + sub("V", "max") + "/#\xD6" "2.", "0.707 " + sub("V", "max") + "."},
                  {"AC meters read rms values.", "Effective."}},
                 {{sub("V", "rms") + " = " + sub("V", "max") + " \xD7 #\xD6" "2.", "Divided by #\xD6" "2."},
                  {"The rms value is the peak value.", "0.707 of it."}},
                 {[](Rng& r) {
                     // The answer uses the exact square root while the worked line prints 1.414.
                     // For 325 the result is about 229.8 V. The alternatives multiply by √2,
                     // halve, or keep the peak.
                     const double vm = r.oneOf({170, 325, 100, 50});
                     return numericItem("An AC voltage peaks at " + qty(vm, 3, "V") + ". What is its rms value?",
                                        vm / std::sqrt(2.0), 3, "V", {vm * std::sqrt(2.0), vm / 2, vm},
                                        {sub("V", "rms") + " = " + sub("V", "max") + "/#\xD6" "2 = " + num(vm, 3) + " V / 1.414 = " +
                                         qty(vm / std::sqrt(2.0), 3, "V")});
                 }});
    t[1] = topic({"[Phase]: in a resistor V and I are in phase; in an inductor V leads I by 90" + DEG +
                  "; in a capacitor V lags I by 90" + DEG + "."},
                 {{"In an inductor the voltage leads the current by 90" + DEG + ".", "ELI."},
                  {"In a resistor V and I are in phase.", "Together."}},
                 {{"In a capacitor the voltage leads the current.", "It lags (ICE)."},
                  {"In a resistor V leads I by 90" + DEG + ".", "In phase."}});
    t[2] = topic({"The [inductive reactance] " + sub("X", "L") + " = 2#pfL grows with frequency."},
                 {{sub("X", "L") + " = 2#pfL.", "Grows with f."},
                  {"An inductor passes low frequencies easily.", "Small " + sub("X", "L") + "."}},
                 {{sub("X", "L") + " falls as frequency rises.", "It grows."},
                  {sub("X", "L") + " = 1/2#pfL.", "2#pfL."}},
                 {[](Rng& r) {
                     // For f = 50 and L = 0.1 the reactance is 2π × 50 × 0.1 ≈ 31.4. The
                     // alternatives drop 2π, take the reciprocal, or divide by L.
                     const double f = r.oneOf({50, 60, 100}), L = r.oneOf({0.10, 0.20, 0.50});
                     return numericItem("What is the reactance of a " + qty(L, 2, "H") + " inductor at " + qty(f, 2, "Hz") + "?",
                                        2 * Pi * f * L, 2, OHM, {f * L, 1 / (2 * Pi * f * L), 2 * Pi * f / L},
                                        {sub("X", "L") + " = 2#pfL = 2#p \xD7 " + num(f, 2) + " \xD7 " + num(L, 2) + " = " +
                                         qty(2 * Pi * f * L, 2, OHM)});
                 }});
    t[3] = topic({"The [capacitive reactance] " + sub("X", "C") + " = 1/(2#pfC) falls as frequency rises."},
                 {{sub("X", "C") + " = 1/(2#pfC).", "Falls with f."},
                  {"A capacitor blocks steady DC.", sub("X", "C") + " infinite at f = 0."}},
                 {{sub("X", "C") + " grows with frequency.", "It falls."},
                  {"A capacitor passes steady DC.", "It blocks it."}},
                 {[](Rng& r) {
                     // C is in the 10^-6 farad unit and scaled before use. f = 50 and C = 100 give
                     // 1/(2π × 50 × 1e-4) ≈ 31.8. The alternatives are the un-inverted product,
                     // the result without 2π, and the answer divided by a million.
                     const double f = r.oneOf({50, 60, 1000}), C = r.oneOf({10, 47, 100});
                     const double x = 1 / (2 * Pi * f * C * 1e-6);
                     return numericItem("What is the reactance of a " + qty(C, 2, "!F") + " capacitor at " + qty(f, 2, "Hz") + "?",
                                        x, 2, OHM, {2 * Pi * f * C * 1e-6, 1 / (f * C * 1e-6), x / 1e6},
                                        {sub("X", "C") + " = 1/(2#pfC) = 1/(2#p \xD7 " + num(f, 2) + " \xD7 " + num(C, 2) +
                                             " \xD7 10^-^6)",
                                         "= " + qty(x, 2, OHM)});
                 }});
    t[4] = topic({"The [impedance] of a series RLC circuit is Z = #\xD6(R^2 + (" + sub("X", "L") + " _ " + sub("X", "C") +
                  ")^2); " + sub("I", "rms") + " = " + sub("V", "rms") + "/Z."},
                 {{"Z = #\xD6(R^2 + (" + sub("X", "L") + " _ " + sub("X", "C") + ")^2).", "Phasor sum."},
                  {"Impedance is measured in ohms.", "Like R."}},
                 {{"Z = R + " + sub("X", "L") + " + " + sub("X", "C") + ".", "Phasor sum."},
                  {"Impedance is measured in henries.", "In ohms."}},
                 {[](Rng& r) {
                     // R and x are drawn independently, so only some pairs give whole impedances:
                     // 30 and 40 give 50, and 60 and 80 give 100. std::fabs keeps the |x - R|
                     // alternative non-negative whichever value is larger.
                     const double R = r.oneOf({30, 60, 40}), x = r.oneOf({40, 80, 30});
                     const double z = std::sqrt(R * R + x * x);
                     return numericItem("A series circuit has R = " + qty(R, 2, OHM) + " and a net reactance of " + qty(x, 2, OHM) +
                                            ". What is its impedance?",
                                        z, 2, OHM, {R + x, std::fabs(x - R), R * x / (R + x)},
                                        {"Z = #\xD6(R^2 + X^2) = #\xD6(" + num(R * R, 3) + " + " + num(x * x, 3) + ") " + OHM + " = " +
                                             qty(z, 2, OHM)});
                 }});
    t[5] = topic({"[Resonance]: " + sub("X", "L") + " = " + sub("X", "C") + " at " + sub("f", "0") +
                  " = 1/(2#p#\xD6(LC)); then Z = R and the current peaks."},
                 {{"At resonance Z = R.", "Reactances cancel."},
                  {sub("f", "0") + " = 1/(2#p#\xD6(LC)).", "Resonant frequency."}},
                 {{"At resonance the current is smallest.", "Largest."},
                  {sub("f", "0") + " = 2#p#\xD6(LC).", "1/(2#p#\xD6(LC))."}},
                 {[](Rng& r) {
                     // C enters LC as C × 1e-6. L = 0.1 and C = 10 give √(1e-6) = 1e-3 and f0 =
                     // 1/(2π × 1e-3) ≈ 159 Hz. The alternatives drop 2π, invert the formula and
                     // scale by 1e6, or multiply by 2π.
                     const double L = r.oneOf({0.010, 0.10}), C = r.oneOf({1, 10, 100});
                     const double f0 = 1 / (2 * Pi * std::sqrt(L * C * 1e-6));
                     return numericItem("What is the resonant frequency of L = " + qty(L, 2, "H") + " and C = " + qty(C, 2, "!F") + "?",
                                        f0, 2, "Hz", {1 / std::sqrt(L * C * 1e-6), 2 * Pi * std::sqrt(L * C * 1e-6) * 1e6, f0 * 2 * Pi},
                                        {sub("f", "0") + " = 1/(2#p#\xD6(LC))", "= 1/(2#p#\xD6(" + num(L, 2) + " \xD7 " + num(C, 2) +
                                                                                   " \xD7 10^-^6)) = " + qty(f0, 2, "Hz")});
                 }});
    t[6] = topic({"[Energy in AC circuits]: only resistors use energy on average: P = " + sub("I", "rms") + "^2R = " +
                  sub("I", "rms") + sub("V", "rms") + " cos#f."},
                 {{"Only the resistance uses power on average.", "L and C return it."},
                  {"Average power is " + sub("I", "rms") + "^2R.", "Effective values."}},
                 {{"An ideal inductor uses power on average.", "None."},
                  {"Average power is " + sub("I", "max") + "^2R.", sub("I", "rms") + "^2R."}},
                 {[](Rng& r) {
                     // i is already an rms value, so P = i²R with no factor of one half: i = 2 and
                     // R = 20 give 80 W. The alternatives double it, give IR, or halve it.
                     const double i = r.oneOf({1, 2, 3}), R = r.oneOf({10, 20, 50});
                     return numericItem("An rms current of " + qty(i, 2, "A") + " flows through a " + qty(R, 2, OHM) +
                                            " resistor. What average power does it use?",
                                        i * i * R, 2, "W", {2 * i * i * R, i * R, i * i * R / 2},
                                        {"P = " + sub("I", "rms") + "^2R = " + num(i, 2) + "^2 \xD7 " + num(R, 2) + " W = " +
                                         qty(i * i * R, 2, "W")});
                 }});
    t[7] = topic({"[Transformers] pass AC power from one coil to another: " + sub("V", "s") + "/" + sub("V", "p") + " = " +
                  sub("N", "s") + "/" + sub("N", "p") + " and " + sub("I", "s") + "/" + sub("I", "p") + " = " + sub("N", "p") +
                  "/" + sub("N", "s") + "."},
                 {{"Stepping up voltage steps down current.", "Power kept."},
                  {"Power lines use high voltage to cut losses.", "Less I^2R."}},
                 {{"Stepping up voltage steps up current.", "Steps it down."},
                  {"High voltage lines waste more energy.", "Less."}},
                 {[](Rng& r) {
                     // Power is kept, so the current falls by the same factor k that raises the
                     // voltage: ip = 10 and k = 5 give 2 A. The alternatives multiply by k, leave
                     // it unchanged, or divide by k².
                     const double ip = r.oneOf({2, 4, 10}), k = r.oneOf({5, 10, 20});
                     return numericItem("An ideal transformer steps the voltage up " + num(k, 2) + " times. The primary current is " +
                                            qty(ip, 2, "A") + ". What is the secondary current?",
                                        ip / k, 2, "A", {ip * k, ip, ip / (k * k)},
                                        {"Power kept: " + sub("I", "s") + " = " + sub("I", "p") + "/" + num(k, 2) + " = " +
                                         qty(ip / k, 2, "A")});
                 }});
    // The last slot of chapter 21 has no maker. Its phase-angle and power-factor statements appear
    // only as text.
    t[8] = topic({"[AC circuits] combine R, L and C; the phase angle #f between V and I satisfies tan#f = (" +
                  sub("X", "L") + " _ " + sub("X", "C") + ")/R."},
                 {{"tan#f = (" + sub("X", "L") + " _ " + sub("X", "C") + ")/R.", "Phase angle."},
                  {"The power factor is cos#f.", "P = IV cos#f."}},
                 {{"The power factor is sin#f.", "cos#f."},
                  {"A purely resistive circuit has #f = 90" + DEG + ".", "#f = 0."}});
    return d;
}

}  // namespace quiz::sample
