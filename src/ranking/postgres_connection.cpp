/*
 * Runs the store's SQL on one PostgreSQL connection through libpqxx. Begin() opens a transaction
 * that later calls to Run() and RunScript() join until Commit() or Rollback(); without one, Run()
 * executes its statement on its own. Statements pass through one wrapper, which turns exceptions
 * into StoreError, drops the open transaction and notes a lost connection. Each statement is
 * prepared on first use and found again by its text.
 */
#include <map>
#include <pqxx/pqxx>

#include "ranking/ranking_store.h"
#include "ranking/sql_dialect.h"

namespace {

// Any number that the service's processes agree on; it names the lock that
// keeps two of them from migrating at once.
constexpr const char* kSchemaLockId = "746573736172";

class PostgresConnection : public SqlConnection {
 public:
  explicit PostgresConnection(const std::string& url) try : connection_(url) {
  } catch (const std::exception& error) {
    throw StoreError(std::string("postgresql: ") + error.what());
  }

  void Begin() override {
    Guard([&] { work_ = std::make_unique<pqxx::work>(connection_); });
  }
  void Commit() override {
    // Needs an open transaction, as work_ is not checked. When the commit throws, Guard() releases
    // it instead of the line below.
    Guard([&] { work_->commit(); });
    work_.reset();
  }
  void Rollback() override { work_.reset(); }
  void LockSchema() override {
    // The lock belongs to the transaction and is freed when that ends, so Begin() has to come
    // first for it to cover the migration.
    Run(std::string("SELECT pg_advisory_xact_lock(") + kSchemaLockId + ")", {});
  }
  bool Usable() const override { return usable_ && connection_.is_open(); }

  std::vector<SqlRow> Run(const std::string& sql, const std::vector<std::string>& params) override {
    std::vector<SqlRow> rows;
    Guard([&] {
      const std::string& name = Prepare(sql);
      auto run = [&](pqxx::transaction_base& t) {
        const pqxx::result result =
            t.exec_prepared(name, pqxx::prepare::make_dynamic_params(params));
        for (const auto& r : result) {
          SqlRow row;
          for (const auto& field : r) {
            if (field.is_null()) {
              row.emplace_back();
            } else {
              row.emplace_back(std::string(field.c_str(), field.size()));
            }
          }
          rows.push_back(std::move(row));
        }
      };
      if (work_) {
        run(*work_);
      } else {
        pqxx::nontransaction once(connection_);
        run(once);
      }
    });
    return rows;
  }

  void RunScript(const std::string& sql) override {
    Guard([&] { work_->exec(sql); });
  }

 private:
  const std::string& Prepare(const std::string& sql) {
    auto found = prepared_.find(sql);
    if (found != prepared_.end()) return found->second;
    // The first statement is named s0, the next s1. The returned reference points into the map,
    // whose nodes stay put as others are added.
    const std::string name = "s" + std::to_string(prepared_.size());
    connection_.prepare(name, sql);
    return prepared_.emplace(sql, name).first->second;
  }

  template <typename F>
  void Guard(F&& body) {
    try {
      body();
    } catch (const pqxx::broken_connection& error) {
      // Nothing sets this back to true, so Usable() stays false for this object.
      usable_ = false;
      work_.reset();
      throw StoreError(std::string("postgresql connection lost: ") + error.what());
    } catch (const std::exception& error) {
      work_.reset();
      throw StoreError(std::string("postgresql: ") + error.what());
    }
  }

  // Declared before work_, so that the transaction is destroyed first, while its connection still
  // exists.
  pqxx::connection connection_;
  std::unique_ptr<pqxx::work> work_;
  std::map<std::string, std::string> prepared_;
  bool usable_ = true;
};

}  // namespace

SqlDialect PostgresDialect(const std::string& url) {
  return {[url] { return std::make_unique<PostgresConnection>(url); },
          "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY",
          4,
          true,
          "BYTEA",
          true};
}
