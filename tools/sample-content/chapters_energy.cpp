// Chapters 06 to 09: energy, momentum, rotation and oscillations.
#include "chapters.h"

namespace quiz::sample {

namespace {
// Pi serves both degree-to-radian conversion in rad and every 2#p factor below (radians per
// revolution, #w = 2#pf, pendulum and spring periods), so all chapters share one value.
constexpr double Pi = 3.14159265358979;
// G is the gravitational acceleration used by every generator that needs g. Several solution
// strings and the chapter 06 topic text print the figure 9.8 literally instead of formatting G, so
// changing G alone would make the shown working disagree with the computed answer.
constexpr double G = 9.8;
// DEG is a std::string rather than a character literal so that expressions such as "cos 90" + DEG
// compile: a char pointer plus std::string yields std::string, whereas adding two raw literals is
// ill-formed.
const std::string DEG = "\xB0";
// std::cos and std::sin take radians, while the generators pick angles in degrees so they can
// print them. For example rad(60) = 60 × Pi / 180 #\xBB 1.047, whose cosine is 0.5.
double rad(double deg) { return deg * Pi / 180; }
}  // namespace

// Builds one chapter by value. It fills the overview paragraphs, then nine topics at indices 0 to
// 8, and returns the finished ChapterData.
ChapterData chapter06() {
    ChapterData d;
    d.overview = {"[Energy] is the ability to do work. Work moves energy from one body to another; "
                  "power is the rate at which it moves.",
                  "Work and energy are measured in joules: 1 J = 1 N\xB7m."};
    // t is a reference, so each assignment below writes straight into d.topics. A plain auto copy
    // would leave d unchanged and return empty topics.
    auto& t = d.topics;
    // Each topic() call takes the explanation lines, a list of true statements each paired with a
    // reason, and a list of false statements each paired with a correction. It may also take a
    // list of capture-less lambdas that build a numeric item from an Rng.
    t[0] = topic({"[Work] done by a constant force: W = Fd cos#q, where #q is the angle between force and "
                  "displacement."},
                 {{"A force perpendicular to the motion does no work.", "cos 90" + DEG + " = 0."},
                  {"Work is measured in joules.", "1 J = 1 N\xB7m."}},
                 {{"Holding a heavy box still does work on it.", "No displacement, no work."},
                  {"Work is a vector.", "Work is a scalar."}},
                 {[](Rng& r) {
                     // th comes only from the listed angles, so the question text can special-case
                     // 0 as "horizontally" and print any other angle in degrees.
                     const double f = r.steps(20, 80, 10), dd = r.steps(2, 10, 1), th = r.oneOf({0, 30, 45, 60});
                     // The angle is converted before std::cos. With f = 50 N, d = 4 m and th = 60
                     // the work is 50 × 4 × 0.5 = 100 J.
                     const double w = f * dd * std::cos(rad(th));
                     // The ternary wraps "horizontally" in std::string so that both branches have
                     // the same type as num(...) + DEG. The other values after the unit are common
                     // slips: ignoring the angle (200 J in the example), using sin instead of cos
                     // (173 J) and dividing force by distance (12.5 J).
                     return numericItem("A force of " + qty(f, 2, "N") + " pulls a sled " + qty(dd, 2, "m") +
                                            " along level snow. The force acts " +
                                            (th == 0 ? std::string("horizontally") : num(th, 2) + DEG + " above the horizontal") +
                                            ". How much work does it do?",
                                        w, 2, "J", {f * dd, f * dd * std::sin(rad(th)), f / dd},
                                        {"W = Fd cos#q", "= " + qty(f, 2, "N") + " \xD7 " + qty(dd, 2, "m") + " \xD7 cos " +
                                                            num(th, 2) + DEG + " = " + qty(w, 2, "J")});
                 }});
    // This topic has only text and statements, with no generator, so it yields no numeric item.
    t[1] = topic({"[Energy] takes many forms (kinetic, potential, thermal, chemical) and changes from one "
                  "form to another."},
                 {{"Energy and work have the same unit, the joule.", "Work transfers energy."},
                  {"Energy can change form but is not lost.", "Conservation of energy."}},
                 {{"Energy is measured in watts.", "Watts measure power; energy is in joules."},
                  {"Friction destroys energy.", "It turns it into thermal energy."}});
    // Kinetic-energy topic. Its false statements target the two usual errors: a linear dependence
    // on speed and a missing factor one half.
    t[2] = topic({"[Kinetic energy] is the energy of motion: KE = ^1/^2mv^2."},
                 {{"Doubling the speed quadruples the kinetic energy.", "KE #\xB5 v^2."},
                  {"Kinetic energy is never negative.", "m and v^2 are positive."}},
                 {{"Doubling the speed doubles the kinetic energy.", "It quadruples it."},
                  {"KE = mv^2.", "KE = ^1/^2mv^2."}},
                 {[](Rng& r) {
                     // With m = 4 kg and v = 6 m/s the answer is 0.5 × 4 × 36 = 72 J. The other
                     // values are 144 (no half), 12 (v not squared) and 24 (momentum mv).
                     const double m = r.steps(2, 20, 2), v = r.steps(2, 12, 1);
                     return numericItem("What is the kinetic energy of a " + qty(m, 2, "kg") + " ball moving at " +
                                            qty(v, 2, "m/s") + "?",
                                        0.5 * m * v * v, 2, "J", {m * v * v, 0.5 * m * v, m * v},
                                        {"KE = ^1/^2mv^2 = ^1/^2(" + qty(m, 2, "kg") + ")(" + num(v, 2) + " m/s)^2",
                                         "= " + qty(0.5 * m * v * v, 2, "J")});
                 }});
    // Text-only topic. The zero level of potential energy is presented as a free choice, which is
    // why no numeric item with an absolute value is generated here.
    t[3] = topic({"[Potential energy] is stored energy of position or shape; it can be turned back into "
                  "kinetic energy."},
                 {{"Potential energy depends on position or shape.", "Stored energy."},
                  {"Only changes in potential energy matter.", "The zero level is a free choice."}},
                 {{"Potential energy is the energy of motion.", "That is kinetic energy."},
                  {"Potential energy has one true zero level.", "The zero level is chosen freely."}});
    // The text's "9.8 J" example for 1 kg lifted 1 m matches G. It is hard-written, not derived
    // from G.
    t[4] = topic({"Near the Earth, [gravitational potential energy] is PE = mgh, h measured from a chosen level."},
                 {{"Lifting 1 kg by 1 m stores 9.8 J.", "mgh = 1 \xD7 9.8 \xD7 1."},
                  {"PE = mgh near the Earth's surface.", "g is nearly constant there."}},
                 {{"PE = ^1/^2mgh.", "PE = mgh."},
                  {"A body's PE depends on the path it took.", "Only on its height."}},
                 {[](Rng& r) {
                     // With m = 10 kg and h = 5 m the answer is m × G × h = 490 J. The other
                     // values drop g (50), add a stray half (245) or omit the height (98).
                     const double m = r.steps(2, 20, 2), h = r.steps(2, 15, 1);
                     return numericItem("How much gravitational potential energy does a " + qty(m, 2, "kg") +
                                            " box gain when it is lifted " + qty(h, 2, "m") + "?",
                                        m * G * h, 2, "J", {m * h, 0.5 * m * G * h, m * G},
                                        {"PE = mgh = " + qty(m, 2, "kg") + " \xD7 9.8 m/s^2 \xD7 " + qty(h, 2, "m"),
                                         "= " + qty(m * G * h, 2, "J")});
                 }});
    // Spring-energy topic. The explanation is two lines, the second giving Hooke's law for the
    // spring constant.
    t[5] = topic({"A spring stretched or compressed by x stores [elastic potential energy] ^1/^2kx^2;",
                  "k is the spring constant in N/m (Hooke's law: F = kx)."},
                 {{"A spring's energy is ^1/^2kx^2.", "Work of the force kx."},
                  {"Doubling the stretch quadruples the spring's energy.", "x^2."}},
                 {{"A spring's energy is kx.", "kx is the force; the energy is ^1/^2kx^2."},
                  {"A compressed spring stores no energy.", "It stores ^1/^2kx^2 too."}},
                 {[](Rng& r) {
                     // x comes from the listed compressions in metres. With k = 400 N/m and x =
                     // 0.10 m the stored energy is 0.5 × 400 × 0.01 = 2 J, against 4 (no half), 40
                     // (kx, the force) and 20 (x not squared).
                     const double k = r.steps(100, 800, 100), x = r.oneOf({0.05, 0.10, 0.15, 0.20});
                     return numericItem("A spring with k = " + qty(k, 2, "N/m") + " is compressed " + qty(x, 2, "m") +
                                            ". How much energy does it store?",
                                        0.5 * k * x * x, 2, "J", {k * x * x, k * x, 0.5 * k * x},
                                        {"PE = ^1/^2kx^2 = ^1/^2(" + qty(k, 2, "N/m") + ")(" + num(x, 2) + " m)^2",
                                         "= " + qty(0.5 * k * x * x, 2, "J")});
                 }});
    // sub("W", "net") is spliced into the text with +, so the surrounding literal must be followed
    // by a string-typed value, which sub's result provides.
    t[6] = topic({"The [work-energy theorem]: the net work on a body equals its change in kinetic energy, "
                  + sub("W", "net") + " = #DKE."},
                 {{"Net work equals the change in kinetic energy.", "The work-energy theorem."},
                  {"Negative net work slows a body down.", "#DKE < 0."}},
                 {{"Net work equals the change in potential energy.", "It equals #DKE."},
                  {"Positive net work slows a body down.", "It speeds it up."}},
                 {[](Rng& r) {
                     // m is drawn only from nonzero choices, which the division by m in the next
                     // line requires.
                     const double m = r.oneOf({2, 4, 5, 10}), w = r.steps(40, 400, 40);
                     // The cart starts at rest, so the net work equals the final kinetic energy,
                     // ^1/^2mv^2, and v = #\xD6(2w/m). With w = 80 J and m = 5 kg, v = #\xD632
                     // #\xBB 5.66 m/s.
                     const double v = std::sqrt(2 * w / m);
                     // The other values are w/m (16), 2w/m without the root (32) and the root
                     // without the factor 2 (4), for the same example.
                     return numericItem("A net work of " + qty(w, 2, "J") + " is done on a " + qty(m, 2, "kg") +
                                            " cart at rest. What is its final speed?",
                                        v, 2, "m/s", {w / m, 2 * w / m, std::sqrt(w / m)},
                                        {sub("W", "net") + " = ^1/^2mv^2, so v = #\xD6(2W/m)",
                                         "v = #\xD6(2 \xD7 " + num(w, 2) + " J / " + num(m, 2) + " kg) = " +
                                             qty(v, 2, "m/s")});
                 }});
    // Conservation topic. The explanation stresses that the fall speed is independent of mass, and
    // one false statement states the opposite.
    t[7] = topic({"[Conservation of energy]: without friction, KE + PE stays constant;",
                  "a body falling from rest through h reaches v = #\xD6(2gh), whatever its mass."},
                 {{"Without friction, KE + PE stays constant.", "Mechanical energy is conserved."},
                  {"A body dropped through h reaches v = #\xD6(2gh).", "mgh = ^1/^2mv^2."}},
                 {{"A heavier body reaches the bottom of a slide faster.", "v = #\xD6(2gh) for any mass."},
                  {"Energy is conserved only without friction.", "Total energy is always conserved."}},
                 {[](Rng& r) {
                     // Heights are picked from a fixed list. They are printed with 3 instead of 2
                     // in the formatting calls here and in the solution, unlike the other
                     // generators.
                     const double h = r.oneOf({1.25, 5.0, 11.25, 20.0, 45.0});
                     // With h = 20 m, v = #\xD6(2 × 9.8 × 20) = #\xD6392 #\xBB 19.8 m/s. The other
                     // values leave out the 2, the root, or both.
                     const double v = std::sqrt(2 * G * h);
                     return numericItem("A sled starts from rest at the top of a frictionless hill " + qty(h, 3, "m") +
                                            " high. How fast is it going at the bottom?",
                                        v, 2, "m/s", {G * h, std::sqrt(G * h), 2 * G * h},
                                        {"mgh = ^1/^2mv^2, so v = #\xD6(2gh)",
                                         "v = #\xD6(2 \xD7 9.8 m/s^2 \xD7 " + num(h, 3) + " m) = " + qty(v, 2, "m/s")});
                 }});
    // Power topic. It covers both P = W/t and P = Fv, though the generator only exercises the
    // first.
    t[8] = topic({"[Power] is the rate of doing work: P = W/t, in watts (1 W = 1 J/s). Also P = Fv."},
                 {{"One watt is one joule per second.", "P = W/t."},
                  {"P = Fv for a force pushing at speed v.", "W/t = F d/t."}},
                 {{"Power is measured in joules.", "Power is in watts."},
                  {"A kilowatt-hour is a unit of power.", "It is a unit of energy."}},
                 {[](Rng& r) {
                     // This t is a local time in seconds. It is unrelated to the topics reference
                     // t outside, which the capture-less lambda cannot see. t is drawn only from
                     // nonzero values, as the division by t requires.
                     const double m = r.steps(40, 80, 10), h = r.oneOf({3, 4, 5, 6}), t = r.oneOf({4, 5, 6, 8});
                     // The work done is the gain in potential energy mgh, so the power is mgh/t.
                     // With m = 60 kg, h = 4 m and t = 5 s, p = 60 × 9.8 × 4 / 5 = 470.4 W.
                     const double p = m * G * h / t;
                     // The other values drop g (48), forget to divide by time (2352) or multiply
                     // by time (11760).
                     return numericItem("A " + qty(m, 2, "kg") + " student runs up stairs " + qty(h, 2, "m") + " high in " +
                                            qty(t, 2, "s") + ". What power does she develop?",
                                        p, 2, "W", {m * h / t, m * G * h, m * G * h * t},
                                        {"P = W/t = mgh/t", "= " + num(m, 2) + " \xD7 9.8 \xD7 " + num(h, 2) + " J / " +
                                                                qty(t, 2, "s") + " = " + qty(p, 2, "W")});
                 }});
    // d is returned by value with its overview and all nine topic slots filled.
    return d;
}

// Momentum chapter, built the same way as chapter06: overview paragraphs, then topics 0 to 8
// written through the reference t.
ChapterData chapter07() {
    ChapterData d;
    d.overview = {"[Momentum] p = mv measures the quantity of motion. Forces change it through impulse, "
                  "and in a closed system its total is conserved.",
                  "Momentum is measured in kg\xB7m/s."};
    auto& t = d.topics;
    t[0] = topic({"[Momentum] is mass times velocity, p = mv; it is a vector along the velocity."},
                 {{"Momentum is a vector.", "It points along the velocity."},
                  {"Momentum is measured in kg\xB7m/s.", "p = mv."}},
                 {{"Momentum is a scalar.", "It has a direction."},
                  {"A body at rest can have momentum.", "v = 0 gives p = 0."}},
                 {[](Rng& r) {
                     // With m = 1000 kg and v = 20 m/s, p = 20000 kg·m/s. The other values are
                     // m/v, the kinetic energy ^1/^2mv^2 and the meaningless sum m + v, each a
                     // typical slip.
                     const double m = r.steps(500, 2000, 250), v = r.steps(10, 30, 5);
                     return numericItem("What is the momentum of a " + qty(m, 3, "kg") + " car moving at " +
                                            qty(v, 2, "m/s") + "?",
                                        m * v, 2, "kg\xB7m/s", {m / v, 0.5 * m * v * v, m + v},
                                        {"p = mv = " + qty(m, 3, "kg") + " \xD7 " + qty(v, 2, "m/s") + " = " +
                                             qty(m * v, 2, "kg\xB7m/s")});
                 }});
    // The text is assembled from sub() pieces for v_f and v_i. Because it mixes literals and sub
    // results, each + must have a string-typed operand on one side.
    t[1] = topic({"The [change in momentum] is #Dp = m(" + sub("v", "f") + " _ " + sub("v", "i") +
                  "); a ball that bounces back changes its momentum more than one that stops."},
                 {{"A bouncing ball changes momentum more than one that stops.", "Its velocity reverses."},
                  {"#Dp = m#Dv.", "For constant mass."}},
                 {{"A ball bouncing back with the same speed has #Dp = 0.", "#Dp = 2mv."},
                  {"The change in momentum is a scalar.", "It is a vector."}},
                 {[](Rng& r) {
                     // The ball reverses at the same speed, so v_f = _v_i and the magnitude of #Dp
                     // is 2mv. With m = 0.20 kg and v = 10 m/s it is 4 kg·m/s, against mv = 2
                     // (treating the bounce as a stop) and 0.5mv.
                     const double m = r.oneOf({0.10, 0.15, 0.20, 0.50}), v = r.steps(5, 20, 5);
                     return numericItem("A " + qty(m, 2, "kg") + " ball hits a wall at " + qty(v, 2, "m/s") +
                                            " and bounces straight back at the same speed. What is the size of its change in momentum?",
                                        2 * m * v, 2, "kg\xB7m/s", {m * v, 0.5 * m * v},
                                        {"#Dp = m(" + sub("v", "f") + " _ " + sub("v", "i") + ") = m(_v _ v) = _2mv",
                                         "|#Dp| = 2 \xD7 " + qty(m, 2, "kg") + " \xD7 " + qty(v, 2, "m/s") + " = " +
                                             qty(2 * m * v, 2, "kg\xB7m/s")});
                 }});
    t[2] = topic({"The [impulse] of a force is J = F#Dt; it equals the change in momentum it causes.",
                  "Air bags lengthen #Dt and so reduce the force."},
                 {{"Impulse equals the change in momentum.", "F#Dt = #Dp."},
                  {"Air bags reduce the force by lengthening #Dt.", "Same #Dp, smaller F."}},
                 {{"Impulse is force divided by time.", "It is force times time."},
                  {"Air bags reduce the change in momentum.", "They reduce the force."}},
                 {[](Rng& r) {
                     // With f = 500 N and dt = 0.020 s the impulse is 10 N·s. The other values
                     // divide instead of multiply (f/dt = 25000 and dt/f).
                     const double f = r.steps(200, 1000, 100), dt = r.oneOf({0.010, 0.020, 0.050});
                     return numericItem("A bat pushes on a ball with an average force of " + qty(f, 2, "N") + " for " +
                                            qty(dt, 2, "s") + ". What impulse does it give the ball?",
                                        f * dt, 2, "N\xB7s", {f / dt, dt / f},
                                        {"J = F#Dt = " + qty(f, 2, "N") + " \xD7 " + qty(dt, 2, "s") + " = " +
                                             qty(f * dt, 2, "N\xB7s")});
                 }});
    // Conservation topic. The rifle example in the text is the one the generator below turns into
    // a recoil question.
    t[3] = topic({"[Conservation of momentum]: with no outside force, the total momentum of a system stays "
                  "constant.", "A gun recoils because the bullet and gun start with zero total momentum."},
                 {{"Without outside forces total momentum is constant.", "Internal forces cancel in pairs."},
                  {"A gun recoils when it fires a bullet.", "The total momentum stays zero."}},
                 {{"Momentum is conserved only in elastic collisions.", "In every collision of a closed system."},
                  {"A rifle recoils with the bullet's speed.", "With a much smaller speed."}},
                 {[](Rng& r) {
                     // mb and vb describe the bullet and mg the rifle's mass. mg is always one of
                     // the nonzero listed values, as the division below requires.
                     const double mb = r.oneOf({0.010, 0.020}), vb = r.steps(300, 600, 100), mg = r.oneOf({3, 4, 5});
                     // Zero total momentum before firing gives mb·vb = mg·v, so v = mb·vb/mg. For
                     // example 0.010 × 400 / 4 = 1 m/s.
                     const double v = mb * vb / mg;
                     // The other values are the bullet's speed, the bullet's momentum, and the
                     // inverted ratio mg·vb/mb scaled by 1/1000. For the example that last one is
                     // 4 × 400 / 0.010 / 1000 = 160.
                     return numericItem("A " + qty(mg, 2, "kg") + " rifle fires a " + qty(mb, 2, "kg") + " bullet at " +
                                            qty(vb, 2, "m/s") + ". What is the rifle's recoil speed?",
                                        v, 2, "m/s", {vb, mb * vb, mg * vb / mb / 1000},
                                        {"0 = " + sub("m", "b") + sub("v", "b") + " _ " + sub("m", "r") + sub("v", "r"),
                                         sub("v", "r") + " = " + num(mb, 2) + " \xD7 " + num(vb, 2) + " / " + num(mg, 2) +
                                             " m/s = " + qty(v, 2, "m/s")});
                 }});
    // Text-only collision topic with no generator. It supplies the statements about equal and
    // opposite forces.
    t[4] = topic({"In a [collision] large forces act for a short time; the total momentum is the same "
                  "just before and just after."},
                 {{"Momentum is conserved in a collision.", "The forces are internal."},
                  {"Colliding bodies exert equal and opposite forces.", "Third law."}},
                 {{"The heavier body feels the larger force in a collision.", "The forces are equal."},
                  {"Kinetic energy is always conserved in collisions.", "Only in elastic ones."}});
    // Elastic-collision topic. Its generator covers the general case of a moving ball hitting a
    // resting one, not only equal masses.
    t[5] = topic({"In an [elastic collision] both momentum and kinetic energy are conserved.",
                  "Equal masses in a head-on elastic collision swap velocities."},
                 {{"An elastic collision conserves kinetic energy.", "And momentum."},
                  {"Equal masses colliding elastically swap velocities.", "Head-on."}},
                 {{"In an elastic collision the bodies stick together.", "They separate."},
                  {"An elastic collision loses kinetic energy.", "It keeps it."}},
                 {[](Rng& r) {
                     // m1 is always lighter than m2 (at most 3 kg against at least 4 kg), so the
                     // first ball bounces back while the second moves off more slowly than v.
                     const double m1 = r.oneOf({1, 2, 3}), m2 = r.oneOf({4, 5, 6}), v = r.steps(2, 8, 1);
                     // Solving conservation of momentum and kinetic energy with the target at rest
                     // gives v2 = 2m1/(m1 + m2) × v. With m1 = 2, m2 = 6 and v = 4 m/s, v2 = 4/8 ×
                     // 4 = 2 m/s.
                     const double v2 = 2 * m1 / (m1 + m2) * v;
                     // The other values are the incoming speed, the shared speed of a perfectly
                     // inelastic collision m1·v/(m1 + m2), and m1·v/m2, which ignores the first
                     // ball's share.
                     return numericItem("A " + qty(m1, 2, "kg") + " ball at " + qty(v, 2, "m/s") +
                                            " hits a resting " + qty(m2, 2, "kg") +
                                            " ball head-on, elastically. How fast does the second ball move off?",
                                        v2, 2, "m/s", {v, m1 * v / (m1 + m2), m1 * v / m2},
                                        {sub("v", "2") + "' = 2" + sub("m", "1") + "/(" + sub("m", "1") + " + " + sub("m", "2") +
                                             ") \xD7 " + sub("v", "1"),
                                         "= 2 \xD7 " + num(m1, 2) + "/" + num(m1 + m2, 2) + " \xD7 " + qty(v, 2, "m/s") +
                                             " = " + qty(v2, 2, "m/s")});
                 }});
    // Inelastic-collision topic. The general formula in the text has both bodies moving, but the
    // generator sets v2 = 0, so only the m1·v1 term remains.
    t[6] = topic({"In an [inelastic collision] kinetic energy is lost; in a perfectly inelastic one the bodies "
                  "stick together: v = (" + sub("m", "1") + sub("v", "1") + " + " + sub("m", "2") + sub("v", "2") +
                  ")/(" + sub("m", "1") + " + " + sub("m", "2") + ")."},
                 {{"Bodies that stick together collide inelastically.", "Perfectly inelastic."},
                  {"An inelastic collision still conserves momentum.", "Only KE is lost."}},
                 {{"An inelastic collision does not conserve momentum.", "Momentum is conserved."},
                  {"No kinetic energy is lost when bodies stick.", "The most is lost."}},
                 {[](Rng& r) {
                     // Both masses are in kilograms from the listed ranges, and the speed comes
                     // from its range. The parked car contributes no momentum.
                     const double m1 = r.steps(1000, 2000, 500), m2 = r.steps(1000, 3000, 500), v = r.steps(10, 20, 2);
                     // Momentum before, m1·v, is shared by the combined mass. With m1 = 1000, m2 =
                     // 3000 and v = 12 m/s, vf = 12000/4000 = 3 m/s, against v, v/2 and m1·v/m2 =
                     // 4.
                     const double vf = m1 * v / (m1 + m2);
                     return numericItem("A " + qty(m1, 2, "kg") + " car moving at " + qty(v, 2, "m/s") +
                                            " hits a parked " + qty(m2, 2, "kg") +
                                            " car and they move off together. How fast do they move?",
                                        vf, 2, "m/s", {v, v / 2, m1 * v / m2},
                                        {"v = " + sub("m", "1") + sub("v", "1") + "/(" + sub("m", "1") + " + " +
                                             sub("m", "2") + ")",
                                         "= " + num(m1, 2) + " \xD7 " + num(v, 2) + " / " + num(m1 + m2, 2) + " m/s = " +
                                             qty(vf, 2, "m/s")});
                 }});
    // Energy-momentum topic. Substituting v = p/m into ^1/^2mv^2 gives KE = p^2/2m, which the
    // statements use to compare bodies of equal momentum.
    t[7] = topic({"[Energy and momentum]: KE = p^2/2m. Momentum is always conserved in a collision; kinetic "
                  "energy only in an elastic one."},
                 {{"KE = p^2/2m.", "KE = ^1/^2mv^2 with p = mv."},
                  {"Two bodies with equal momentum: the lighter has more KE.", "KE = p^2/2m."}},
                 {{"Equal momentum means equal kinetic energy.", "KE = p^2/2m depends on m."},
                  {"A body can have KE without momentum.", "KE > 0 means v #\xB9 0, so p #\xB9 0."}},
                 {[](Rng& r) {
                     // With p = 20 kg·m/s and m = 4 kg, KE = 400/8 = 50 J. The other values drop
                     // the 2 (100), forget to square p (2.5) or multiply p by m (80).
                     const double m = r.oneOf({2, 4, 5}), p = r.steps(10, 40, 10);
                     return numericItem("A " + qty(m, 2, "kg") + " body has a momentum of " + qty(p, 2, "kg\xB7m/s") +
                                            ". What is its kinetic energy?",
                                        p * p / (2 * m), 2, "J", {p * p / m, p / (2 * m), p * m},
                                        {"KE = p^2/2m = (" + num(p, 2) + ")^2 / (2 \xD7 " + num(m, 2) + ") J = " +
                                             qty(p * p / (2 * m), 2, "J")});
                 }});
    // The center-of-mass formula is built from sub() pieces, like the other multi-symbol formulas
    // in this file.
    t[8] = topic({"The [center of mass] is the mass-weighted mean position: " + sub("x", "cm") + " = (" +
                      sub("m", "1") + sub("x", "1") + " + " + sub("m", "2") + sub("x", "2") + ")/(" + sub("m", "1") +
                      " + " + sub("m", "2") + ").",
                  "With no outside force it moves at constant velocity."},
                 {{"The center of mass lies nearer the heavier body.", "Mass-weighted mean."},
                  {"With no outside force the center of mass keeps its velocity.", "p total constant."}},
                 {{"The center of mass is always inside the body.", "A ring's is at its empty centre."},
                  {"The center of mass lies nearer the lighter body.", "Nearer the heavier."}},
                 {[](Rng& r) {
                     // L is the rod length. The two masses sit at its ends, with m1 taken as the
                     // origin.
                     const double m1 = r.oneOf({1, 2, 3}), m2 = r.oneOf({3, 4, 6}), L = r.oneOf({1.0, 2.0, 3.0});
                     // With m1 at x = 0 and m2 at x = L, x_cm = m2·L/(m1 + m2). With m1 = 1, m2 =
                     // 3 and L = 2 m, x = 1.5 m, nearer the heavier mass.
                     const double x = m2 * L / (m1 + m2);
                     // The other values are the midpoint L/2, the distance measured from the other
                     // end m1·L/(m1 + m2), and m2·L/m1.
                     return numericItem("Masses of " + qty(m1, 2, "kg") + " and " + qty(m2, 2, "kg") + " sit at the ends of a light rod " +
                                            qty(L, 2, "m") + " long. How far from the " + num(m1, 2) +
                                            " kg mass is the center of mass?",
                                        x, 2, "m", {L / 2, m1 * L / (m1 + m2), m2 * L / m1},
                                        {sub("x", "cm") + " = " + sub("m", "2") + "L/(" + sub("m", "1") + " + " + sub("m", "2") +
                                             ")",
                                         "= " + num(m2, 2) + " \xD7 " + qty(L, 2, "m") + " / " + num(m1 + m2, 2) + " = " +
                                             qty(x, 2, "m")});
                 }});
    return d;
}

// Rotation chapter, filled in the same order as the others: overview, then topics 0 to 8.
ChapterData chapter08() {
    ChapterData d;
    d.overview = {"[Rotation] has its own kinematics and dynamics: angle #q, angular velocity #w and "
                  "angular acceleration #a, torque #t, moment of inertia I and angular momentum L = I#w.",
                  "Each is the turning twin of a straight-line quantity."};
    auto& t = d.topics;
    t[0] = topic({"Angles are measured in [radians]: #q = s/r. One revolution is 2#p rad = 360" + DEG + "."},
                 {{"One revolution is 2#p radians.", "360" + DEG + " = 2#p rad."},
                  {"An arc of length r subtends 1 radian.", "#q = s/r."}},
                 {{"One revolution is #p radians.", "It is 2#p radians."},
                  {"A radian is larger than 90" + DEG + ".", "1 rad #\xBB 57.3" + DEG + "."}},
                 {[](Rng& r) {
                     // rev may be a half-integer. One revolution is 2#p rad, so 3 revolutions give
                     // 6#p #\xBB 18.85 rad, against #p·rev, degrees (360·rev) and the inverted
                     // rev/(2#p).
                     const double rev = r.steps(1.5, 10, 0.5);
                     return numericItem("How many radians are in " + num(rev, 2) + " revolutions?", 2 * Pi * rev, 2, "rad",
                                        {Pi * rev, 360 * rev, rev / (2 * Pi)},
                                        {"1 rev = 2#p rad", "#q = " + num(rev, 2) + " \xD7 2#p = " + qty(2 * Pi * rev, 2, "rad")});
                 }});
    t[1] = topic({"[Angular velocity] #w = #D#q/#Dt, in rad/s. A point at radius r moves at v = r#w."},
                 {{"All points of a rigid wheel share one #w.", "They turn through the same angle."},
                  {"v = r#w.", "Points farther out move faster."}},
                 {{"All points of a turning wheel have the same speed.", "v = r#w grows with r."},
                  {"Angular velocity is measured in m/s.", "In rad/s."}},
                 {[](Rng& r) {
                     // The speed is picked in revolutions per minute, and the next line converts
                     // it.
                     const double rpm = r.steps(30, 300, 30);
                     // Multiplying by 2#p rad per revolution and dividing by 60 s per minute gives
                     // rad/s. With 120 rev/min, w = 4#p #\xBB 12.57 rad/s. The other values each
                     // drop one of the two factors or the division by 60.
                     const double w = rpm * 2 * Pi / 60;
                     return numericItem("A wheel turns at " + num(rpm, 2) + " rev/min. What is its angular velocity?", w, 2,
                                        "rad/s", {rpm / 60, rpm * 2 * Pi, rpm * Pi / 60},
                                        {"#w = " + num(rpm, 2) + " rev/min \xD7 2#p rad/rev \xD7 1 min/60 s",
                                         "= " + qty(w, 2, "rad/s")});
                 }});
    t[2] = topic({"[Angular acceleration] #a = #D#w/#Dt, in rad/s^2. The tangential acceleration is r#a."},
                 {{"#a = #D#w/#Dt.", "Definition."},
                  {"Angular acceleration is in rad/s^2.", "rad/s per second."}},
                 {{"A wheel turning at constant #w has #a #\xB9 0.", "#a = 0 when #w is constant."},
                  {"Angular acceleration is in rad/s.", "In rad/s^2."}},
                 {[](Rng& r) {
                     // The fan starts from rest, so #D#w is the final w. The local t is a time,
                     // not the topics reference. With w = 40 rad/s and t = 5 s, the answer is 8
                     // rad/s.
                     const double w = r.steps(10, 60, 10), t = r.oneOf({2, 4, 5, 10});
                     return numericItem("A fan speeds up from rest to " + qty(w, 2, "rad/s") + " in " + qty(t, 2, "s") +
                                            ". What is its angular acceleration?",
                                        w / t, 2, "rad/s^2", {w * t, t / w},
                                        {"#a = #D#w/#Dt = " + qty(w, 2, "rad/s") + " / " + qty(t, 2, "s") + " = " +
                                             qty(w / t, 2, "rad/s^2")});
                 }});
    // The three constant-#a formulas are assembled with sub("#w", "0") for the initial angular
    // velocity. The true statements pair each with its straight-line twin.
    t[3] = topic({"[Rotational kinematics] for constant #a: #w = " + sub("#w", "0") + " + #at, #q = " +
                  sub("#w", "0") + "t + ^1/^2#at^2, #w^2 = " + sub("#w", "0") + "^2 + 2#a#q."},
                 {{"#q = " + sub("#w", "0") + "t + ^1/^2#at^2 for constant #a.", "Twin of d = " + sub("v", "0") + "t + ^1/^2at^2."},
                  {"#w = " + sub("#w", "0") + " + #at for constant #a.", "Twin of v = " + sub("v", "0") + " + at."}},
                 {{"#q = #at^2 for a wheel starting from rest.", "#q = ^1/^2#at^2."},
                  {"The rotational equations need constant #w.", "They need constant #a."}},
                 {[](Rng& r) {
                     // The wheel starts from rest, so #w0 = 0 and #q = ^1/^2#at^2. With a = 4 and
                     // t = 3 the angle is 18 rad, against #at^2 = 36, #at = 12 (that is #w) and
                     // ^1/^2#at = 6.
                     const double a = r.oneOf({2, 3, 4, 5}), t = r.oneOf({2, 3, 4, 6});
                     return numericItem("A wheel starts from rest with #a = " + qty(a, 2, "rad/s^2") +
                                            ". Through what angle does it turn in " + qty(t, 2, "s") + "?",
                                        0.5 * a * t * t, 2, "rad", {a * t * t, a * t, 0.5 * a * t},
                                        {"#q = ^1/^2#at^2 = ^1/^2(" + num(a, 2) + ")(" + num(t, 2) + ")^2 rad = " +
                                             qty(0.5 * a * t * t, 2, "rad")});
                 }});
    t[4] = topic({"A [torque] turns a body: #t = rF sin#q, where r is the lever arm from the axis.",
                  "A longer wrench gives more torque for the same force."},
                 {{"A longer wrench gives more torque for the same force.", "#t = rF."},
                  {"A force through the axis gives no torque.", "r = 0."}},
                 {{"Torque does not depend on where the force acts.", "It grows with the lever arm."},
                  {"Torque is measured in joules.", "In N\xB7m."}},
                 {[](Rng& r) {
                     // The lever arm is named rr because r is already the Rng parameter. th
                     // includes 90, where the torque reduces to rF.
                     const double rr = r.oneOf({0.20, 0.25, 0.30, 0.40}), f = r.steps(20, 80, 10), th = r.oneOf({90, 60, 30});
                     // With rr = 0.25 m, f = 40 N and th = 30, tq = 0.25 × 40 × 0.5 = 5 N·m. Using
                     // cos instead of sin is offered as the first alternative.
                     const double tq = rr * f * std::sin(rad(th));
                     return numericItem("A force of " + qty(f, 2, "N") + " acts " + qty(rr, 2, "m") + " from a bolt at " +
                                            num(th, 2) + DEG + " to the wrench. What torque does it give?",
                                        tq, 2, "N\xB7m", {rr * f * std::cos(rad(th)), f / rr, rr * f * 2},
                                        {"#t = rF sin#q = " + num(rr, 2) + " \xD7 " + num(f, 2) + " \xD7 sin " + num(th, 2) +
                                             DEG + " N\xB7m",
                                         "= " + qty(tq, 2, "N\xB7m")});
                 }});
    // Moment-of-inertia topic. The disk formula ^1/^2MR^2 stated here is the one the generator
    // uses; the hoop's MR^2 appears only in a correction.
    t[5] = topic({"The [moment of inertia] I = #Smr^2 resists changes in rotation; #t = I#a.",
                  "Mass far from the axis counts most. A solid disk has I = ^1/^2MR^2."},
                 {{"Mass far from the axis raises I the most.", "r^2."},
                  {"#t = I#a.", "Newton's second law for rotation."}},
                 {{"I depends only on the mass, not its place.", "It depends on r^2."},
                  {"A hoop and a disk of equal M and R have equal I.", "The hoop's I = MR^2 is larger."}},
                 {[](Rng& r) {
                     // rr again avoids the Rng name r. With m = 4 kg and rr = 0.50 m, I = 0.5 × 4
                     // × 0.25 = 0.5 kg·m^2, against MR^2, ^1/^2MR and MR.
                     const double m = r.oneOf({2, 4, 5, 8}), rr = r.oneOf({0.10, 0.20, 0.30, 0.50});
                     return numericItem("What is the moment of inertia of a solid disk of mass " + qty(m, 2, "kg") +
                                            " and radius " + qty(rr, 2, "m") + " about its axis?",
                                        0.5 * m * rr * rr, 2, "kg\xB7m^2", {m * rr * rr, 0.5 * m * rr, m * rr},
                                        {"I = ^1/^2MR^2 = ^1/^2(" + num(m, 2) + " kg)(" + num(rr, 2) + " m)^2 = " +
                                             qty(0.5 * m * rr * rr, 2, "kg\xB7m^2")});
                 }});
    // Rotational-energy topic. The false statements confuse ^1/^2I#w^2 with I#w, which is why I·w
    // appears among the generator's other values.
    t[6] = topic({"A turning body has [rotational kinetic energy] ^1/^2I#w^2; a rolling one has both ^1/^2mv^2 "
                  "and ^1/^2I#w^2."},
                 {{"Rotational KE is ^1/^2I#w^2.", "Twin of ^1/^2mv^2."},
                  {"A rolling ball has both kinds of kinetic energy.", "Translation and rotation."}},
                 {{"Rotational KE is I#w.", "That is angular momentum."},
                  {"A rolling ball has only translational KE.", "It turns as well."}},
                 {[](Rng& r) {
                     // With I = 0.20 kg·m^2 and w = 20 rad/s, KE = 0.5 × 0.2 × 400 = 40 J. The
                     // other values are I#w^2 (no half), I#w (angular momentum) and ^1/^2I#w (w
                     // not squared).
                     const double I = r.oneOf({0.10, 0.20, 0.50}), w = r.steps(10, 40, 10);
                     return numericItem("A flywheel with I = " + qty(I, 2, "kg\xB7m^2") + " spins at " + qty(w, 2, "rad/s") +
                                            ". What is its kinetic energy?",
                                        0.5 * I * w * w, 2, "J", {I * w * w, I * w, 0.5 * I * w},
                                        {"KE = ^1/^2I#w^2 = ^1/^2(" + num(I, 2) + ")(" + num(w, 2) + ")^2 J = " +
                                             qty(0.5 * I * w * w, 2, "J")});
                 }});
    // Angular-momentum topic, the rotational twin of p = mv from chapter07.
    t[7] = topic({"[Angular momentum] L = I#w; torque changes it: #t = #DL/#Dt."},
                 {{"L = I#w.", "Twin of p = mv."},
                  {"Torque is the rate of change of angular momentum.", "#t = #DL/#Dt."}},
                 {{"L = ^1/^2I#w^2.", "That is the kinetic energy."},
                  {"Angular momentum is measured in J.", "In kg\xB7m^2/s."}},
                 {[](Rng& r) {
                     // With I = 1.2 kg·m^2 and w = 6 rad/s, L = 7.2 kg·m^2/s. The other values are
                     // the kinetic energy and the two quotients I/w and w/I.
                     const double I = r.oneOf({0.5, 1.2, 2.0}), w = r.steps(4, 12, 2);
                     return numericItem("What is the angular momentum of a wheel with I = " + qty(I, 2, "kg\xB7m^2") +
                                            " turning at " + qty(w, 2, "rad/s") + "?",
                                        I * w, 2, "kg\xB7m^2/s", {0.5 * I * w * w, I / w, w / I},
                                        {"L = I#w = " + num(I, 2) + " \xD7 " + num(w, 2) + " = " + qty(I * w, 2, "kg\xB7m^2/s")});
                 }});
    // Conservation topic. The skater example is what the generator below quantifies.
    t[8] = topic({"[Conservation of angular momentum]: without outside torque L = I#w stays constant,",
                  "so a skater who pulls in her arms (smaller I) spins faster."},
                 {{"A skater pulling in her arms spins faster.", "I falls, so #w rises."},
                  {"Without outside torque L is constant.", "Conservation law."}},
                 {{"A skater pulling in her arms spins slower.", "She spins faster."},
                  {"Angular momentum is conserved only if #w is constant.", "If no outside torque acts."}},
                 {[](Rng& r) {
                     // k is the factor by which the moment of inertia shrinks. It is printed with
                     // 1 rather than 2 in num, in both the question and the solution.
                     const double w1 = r.steps(2, 6, 1), k = r.oneOf({2, 3, 4});
                     // I1·w1 = I2·w2 with I2 = I1/k gives w2 = k·w1. With w1 = 3 rad/s and k = 4
                     // the answer is 12 rad/s. The other values divide by k, square k (as if
                     // energy were conserved) or keep w1.
                     return numericItem("A skater spinning at " + qty(w1, 2, "rad/s") + " pulls in her arms, which cuts her moment of inertia to 1/" +
                                            num(k, 1) + " of its value. What is her new angular velocity?",
                                        w1 * k, 2, "rad/s", {w1 / k, w1 * k * k, w1},
                                        {sub("I", "1") + sub("#w", "1") + " = " + sub("I", "2") + sub("#w", "2"),
                                         sub("#w", "2") + " = " + num(k, 1) + " \xD7 " + qty(w1, 2, "rad/s") + " = " +
                                             qty(w1 * k, 2, "rad/s")});
                 }});
    return d;
}

// Oscillations chapter, with the same layout. Topics 2 and 3 are text-only; the rest each add a
// generator.
ChapterData chapter09() {
    ChapterData d;
    d.overview = {"A body pulled back toward its rest position by a force proportional to its displacement "
                  "performs [simple harmonic motion]: x = A cos #wt.",
                  "Springs and pendulums are the standard examples."};
    auto& t = d.topics;
    t[0] = topic({"A [restoring force] points back toward equilibrium. For a spring F = _kx (Hooke's law)."},
                 {{"A restoring force points toward equilibrium.", "It opposes the displacement."},
                  {"For a spring F = _kx.", "Hooke's law."}},
                 {{"A restoring force points away from equilibrium.", "Toward it."},
                  {"Hooke's law says F = _kx^2.", "F = _kx."}},
                 {[](Rng& r) {
                     // The magnitude is asked for, so the minus sign of F = _kx is dropped. With k
                     // = 200 N/m and x = 0.05 m, |F| = 10 N, against k/x, the stored energy
                     // ^1/^2kx^2, and ^1/^2kx.
                     const double k = r.steps(50, 400, 50), x = r.oneOf({0.02, 0.05, 0.10, 0.20});
                     return numericItem("A spring with k = " + qty(k, 2, "N/m") + " is stretched " + qty(x, 2, "m") +
                                            ". What is the size of the restoring force?",
                                        k * x, 2, "N", {k / x, 0.5 * k * x * x, 0.5 * k * x},
                                        {"|F| = kx = " + qty(k, 2, "N/m") + " \xD7 " + qty(x, 2, "m") + " = " + qty(k * x, 2, "N")});
                 }});
    t[1] = topic({"An [oscillation] repeats with a [period] T (seconds per cycle) and a [frequency] f = 1/T in hertz."},
                 {{"Frequency is the reciprocal of the period.", "f = 1/T."},
                  {"One hertz is one cycle per second.", "Hz = 1/s."}},
                 {{"Frequency equals the period.", "f = 1/T."},
                  {"The amplitude sets the frequency of a spring.", "It does not."}},
                 {[](Rng& r) {
                     // T is picked from nonzero periods, as 1/T requires. With T = 0.25 s, f = 4
                     // Hz. The other values are T itself, the angular frequency 2#p/T and T/2.
                     const double T = r.oneOf({0.20, 0.25, 0.50, 2.0, 4.0});
                     return numericItem("A mass on a spring completes one cycle every " + qty(T, 2, "s") +
                                            ". What is its frequency?",
                                        1 / T, 2, "Hz", {T, 2 * Pi / T, T / 2},
                                        {"f = 1/T = 1/" + qty(T, 2, "s") + " = " + qty(1 / T, 2, "Hz")});
                 }});
    // Text-only SHM topic. It states that the period does not depend on amplitude, a point
    // chapter09's spring and pendulum generators rely on by never picking an amplitude.
    t[2] = topic({"In [simple harmonic motion] a = _#w^2x: the acceleration is proportional to the displacement "
                  "and opposite to it. #w = 2#pf."},
                 {{"In SHM the acceleration is opposite to the displacement.", "a = _#w^2x."},
                  {"The period of SHM does not depend on amplitude.", "Isochronism."}},
                 {{"In SHM the acceleration is constant.", "It changes with x."},
                  {"Doubling the amplitude doubles the period.", "The period stays the same."}});
    // Text-only reference-circle topic, linking #w = 2#pf to uniform circular motion.
    t[3] = topic({"The [reference circle]: the shadow of a point moving on a circle at constant #w moves in SHM,",
                  "with amplitude equal to the circle's radius."},
                 {{"The shadow of uniform circular motion is SHM.", "x = A cos #wt."},
                  {"The circle's radius equals the amplitude.", "The shadow moves between _A and +A."}},
                 {{"The shadow of circular motion moves at constant speed.", "It slows at the ends."},
                  {"The reference circle turns at a rate of f rad/s.", "At #w = 2#pf rad/s."}});
    // The max-value formulas are built with sub("v", "max") and sub("a", "max").
    t[4] = topic({"[Position, speed and acceleration] in SHM: x = A cos #wt, " + sub("v", "max") + " = A#w, " +
                  sub("a", "max") + " = A#w^2.",
                  "The speed is largest at equilibrium; the acceleration at the ends."},
                 {{"The speed in SHM is largest at equilibrium.", "All energy is kinetic there."},
                  {"The acceleration is largest at the ends.", "|x| is largest there."}},
                 {{"The speed in SHM is largest at the ends.", "It is zero there."},
                  {"The acceleration is largest at equilibrium.", "It is zero there."}},
                 {[](Rng& r) {
                     // A is in metres and f in hertz, both from fixed lists.
                     const double A = r.oneOf({0.05, 0.10, 0.20}), f = r.oneOf({0.5, 1.0, 2.0});
                     // #w = 2#pf is computed once and used both for the answer and for the printed
                     // intermediate value.
                     const double w = 2 * Pi * f;
                     // With A = 0.10 m and f = 2 Hz, #w #\xBB 12.57 rad/s and v_max #\xBB 1.26
                     // m/s. The other values use f instead of #w, A#w^2 (the maximum acceleration)
                     // and A/#w. w is printed with 3 in the solution, as the intermediate step.
                     return numericItem("A body oscillates with amplitude " + qty(A, 2, "m") + " at " + qty(f, 2, "Hz") +
                                            ". What is its maximum speed?",
                                        A * w, 2, "m/s", {A * f, A * w * w, A / w},
                                        {sub("v", "max") + " = A#w with #w = 2#pf = " + qty(w, 3, "rad/s"),
                                         sub("v", "max") + " = " + num(A, 2) + " m \xD7 " + num(w, 3) + " rad/s = " +
                                             qty(A * w, 2, "m/s")});
                 }});
    // Oscillator-energy topic. It places all the energy in the spring at the turning points, which
    // is why ^1/^2kA^2 gives the total.
    t[5] = topic({"The [elastic energy] of an oscillator is E = ^1/^2kA^2: all potential at the ends, "
                  "all kinetic at equilibrium."},
                 {{"The total energy of a spring oscillator is ^1/^2kA^2.", "At the ends, all potential."},
                  {"Doubling the amplitude quadruples the energy.", "A^2."}},
                 {{"Doubling the amplitude doubles the energy.", "It quadruples it."},
                  {"At equilibrium all the energy is potential.", "It is all kinetic there."}},
                 {[](Rng& r) {
                     // With k = 300 N/m and A = 0.20 m, E = 0.5 × 300 × 0.04 = 6 J. The other
                     // values are kA^2, kA (the peak force) and ^1/^2kA.
                     const double k = r.steps(100, 500, 100), A = r.oneOf({0.05, 0.10, 0.20});
                     return numericItem("A spring (k = " + qty(k, 2, "N/m") + ") oscillates with amplitude " + qty(A, 2, "m") +
                                            ". What is its total energy?",
                                        0.5 * k * A * A, 2, "J", {k * A * A, k * A, 0.5 * k * A},
                                        {"E = ^1/^2kA^2 = ^1/^2(" + num(k, 2) + ")(" + num(A, 2) + ")^2 J = " +
                                             qty(0.5 * k * A * A, 2, "J")});
                 }});
    // Spring-period topic. The false statements invert m/k and the effect of mass, matching the
    // generator's first alternative.
    t[6] = topic({"A [mass on a spring] oscillates with T = 2#p#\xD6(m/k): a heavier mass or a softer spring gives "
                  "a longer period."},
                 {{"T = 2#p#\xD6(m/k) for a mass on a spring.", "Heavier is slower."},
                  {"A stiffer spring gives a shorter period.", "k larger."}},
                 {{"A heavier mass gives a shorter period.", "A longer one."},
                  {"T = 2#p#\xD6(k/m).", "T = 2#p#\xD6(m/k)."}},
                 {[](Rng& r) {
                     // Both lists are nonzero, and k must be nonzero for m / k below.
                     const double m = r.oneOf({0.25, 0.50, 1.0, 2.0}), k = r.oneOf({25, 50, 100, 200});
                     // With m = 0.50 kg and k = 50 N/m, T = 2#p × #\xD60.01 = 2#p × 0.1 #\xBB
                     // 0.628 s. The other values invert the ratio, drop 2#p, or drop the square
                     // root.
                     const double T = 2 * Pi * std::sqrt(m / k);
                     return numericItem("A " + qty(m, 2, "kg") + " mass hangs on a spring with k = " + qty(k, 2, "N/m") +
                                            ". What is its period of oscillation?",
                                        T, 2, "s", {2 * Pi * std::sqrt(k / m), std::sqrt(m / k), 2 * Pi * m / k},
                                        {"T = 2#p#\xD6(m/k) = 2#p#\xD6(" + num(m, 2) + "/" + num(k, 2) + ") s = " +
                                             qty(T, 2, "s")});
                 }});
    // Simple-pendulum topic, valid only for small angles, as the text says.
    t[7] = topic({"A [simple pendulum] of length L swings (small angles) with T = 2#p#\xD6(L/g),",
                  "independent of the mass of the bob."},
                 {{"A pendulum's period does not depend on the bob's mass.", "T = 2#p#\xD6(L/g)."},
                  {"A longer pendulum has a longer period.", "T #\xB5 #\xD6L."}},
                 {{"A heavier bob swings faster.", "The mass does not enter T."},
                  {"Doubling the length doubles the period.", "T grows with #\xD6L: 1.4 times."}},
                 {[](Rng& r) {
                     // Only the length varies; no mass is picked, since the period does not depend
                     // on it.
                     const double L = r.oneOf({0.25, 0.50, 1.0, 2.0, 4.0});
                     // With L = 1.0 m, T = 2#p#\xD6(1/9.8) #\xBB 2.01 s. The other values invert
                     // L/g, drop 2#p, or drop the square root.
                     const double T = 2 * Pi * std::sqrt(L / G);
                     return numericItem("What is the period of a simple pendulum " + qty(L, 2, "m") + " long?", T, 2, "s",
                                        {2 * Pi * std::sqrt(G / L), std::sqrt(L / G), 2 * Pi * L / G},
                                        {"T = 2#p#\xD6(L/g) = 2#p#\xD6(" + num(L, 2) + " m / 9.8 m/s^2) = " +
                                             qty(T, 2, "s")});
                 }});
    // Physical and torsion pendulum topic. The generator covers only the physical pendulum, using
    // a uniform rod pivoted at one end.
    t[8] = topic({"A [physical pendulum] swings about a pivot a distance d from its centre of mass: "
                  "T = 2#p#\xD6(I/mgd).",
                  "A [torsion pendulum] twists: T = 2#p#\xD6(I/#k), #k being the torsion constant."},
                 {{"A physical pendulum has T = 2#p#\xD6(I/mgd).", "I about the pivot."},
                  {"A torsion pendulum's period grows with I.", "T = 2#p#\xD6(I/#k)."}},
                 {{"A physical pendulum has T = 2#p#\xD6(L/g) in all cases.", "Only for a point bob."},
                  {"A stiffer torsion wire gives a longer period.", "A shorter one."}},
                 {[](Rng& r) {
                     // The rod length is the only value picked; the mass cancels out of the
                     // period.
                     const double L = r.oneOf({0.60, 0.90, 1.2, 1.5});
                     // With I = ^1/^3mL^2 and d = L/2, I/(mgd) = (L^2/3)/(gL/2) = 2L/(3g). For L =
                     // 1.5 m that is 3/29.4 #\xBB 0.102, so T #\xBB 2.01 s.
                     const double T = 2 * Pi * std::sqrt(2 * L / (3 * G));
                     // The other values treat the rod as a simple pendulum of length L, L/2 or
                     // L/3: wrongly lumping the mass at the end, at the centre, or misusing the
                     // ^1/^3 factor.
                     return numericItem("A uniform rod " + qty(L, 2, "m") + " long swings about one end (I = ^1/^3mL^2). "
                                        "What is its period?",
                                        T, 2, "s", {2 * Pi * std::sqrt(L / G), 2 * Pi * std::sqrt(L / (2 * G)), 2 * Pi * std::sqrt(L / (3 * G))},
                                        {"T = 2#p#\xD6(I/mgd) with d = L/2:", "T = 2#p#\xD6(2L/3g) = " + qty(T, 2, "s")});
                 }});
    // The oscillations chapter is returned complete, with all nine topic slots assigned.
    return d;
}

}  // namespace quiz::sample
