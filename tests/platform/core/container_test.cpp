/*
 * Tests the order in which a container builds, disposes and destroys objects, how a child
 * container relates to its root, and how failed builds are explained. Parts write a sign and their
 * letter into a shared journal: "+" when created, "!" when disposed and "-" when destroyed. The
 * journal is bound as an instance and must outlive the containers, whose parts still write to it
 * while being destroyed.
 */
#include "platform/core/container.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Journal {
  std::string Text;
};

struct IPart : Interface {
  virtual char Letter() const = 0;
};

// `Needs` are constructor parameters without names: the part makes no use of them, but the
// container has to supply them and so create them first.
template <char Name, class... Needs>
struct Part : IDisposable, IPart {
  explicit Part(Journal& journal, Needs&...) : Notes(journal) { Notes.Text += {'+', Name}; }
  ~Part() override { Notes.Text += {'-', Name}; }
  void Dispose() override { Notes.Text += {'!', Name}; }
  char Letter() const override { return Name; }

  Journal& Notes;
};

struct Roll {
  Roll(char first, const All<IPart>& parts) : Letters(1, first) {
    for (const IPart* part : parts) Letters += part->Letter();
  }
  std::string Letters;
};

// Declared ahead because the two constructors refer to each other, which makes a circle that no
// order of creation can satisfy.
struct Egg;
struct Hen {
  explicit Hen(Egg&) {}
};
struct Egg {
  explicit Egg(Hen&) {}
};

// Gives an empty text when the build succeeds, so the searches in the tests then find nothing and
// fail.
std::string BuildFailure(Container& container) {
  try {
    container.Build();
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "";
}

TEST(Container, CreatesDependenciesFirstFromLeftToRightAndUnloadsInReverse) {
  Journal journal;
  {
    Container container;
    container.BindInstance(journal);
    // Needs d and c, which are bound further down. They are created on demand in the order of the
    // parameters, and their own bindings do not create them again.
    container.Bind<Part<'a', Part<'d'>, Part<'c'>>>();
    container.Bind<Part<'b'>>();
    container.Bind<Part<'c'>>();
    container.Bind<Part<'d'>>();
    container.Build();
    container.Dispose();
  }
  // Every "!" comes before the first "-", so a part can still reach the others while it is
  // disposed.
  EXPECT_EQ(journal.Text, "+d+c+a+b!b!a!c!d-b-a-c-d");
}

TEST(Container, ListsComeRootFirstAndAChildLeavesTheRootAlone) {
  Journal journal;
  Container root;
  root.BindInstance(journal);
  root.Bind<Part<'r'>>();
  root.Build();
  {
    Container scene(&root);
    // Bound before 's' and still lists it, so the list does not depend on the order of binding.
    // The per-request 'p' stays out of it.
    scene.Bind<Roll>(':');
    scene.Bind<Part<'s'>>();
    scene.BindPerRequest<Part<'p'>>();
    scene.Build();

    EXPECT_EQ(scene.Resolve<Roll>().Letters, ":rs");
    EXPECT_EQ(scene.Resolve<IPart>().Letter(), 's');
    const Factory<IPart> make(scene);
    EXPECT_NE(make(), make());
    // Drops what was written so far, so the rest shows the child's end alone: 's' goes, and the
    // root's 'r' is neither disposed nor destroyed.
    journal.Text.clear();
    scene.Dispose();
  }
  EXPECT_EQ(journal.Text, "!s-s");
}

TEST(Container, NamesTheTypesOfAMissingOrCircularBinding) {
  Container missing;
  missing.Bind<Hen>();
  const std::string lack = BuildFailure(missing);
  EXPECT_NE(lack.find("Egg while creating"), lack.npos) << lack;

  Container circular;
  circular.Bind<Hen>();
  circular.Bind<Egg>();
  const std::string circle = BuildFailure(circular);
  EXPECT_NE(circle.find("Hen depends on itself"), circle.npos) << circle;
  EXPECT_NE(circle.find("Egg"), circle.npos) << circle;
}

}
