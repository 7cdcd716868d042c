/*
 * Grants rewards that are plain amounts of a currency, with experience as the special case. Both
 * executors hand their kind and the factory to AmountExecutor and supply Grant, which settles one
 * amount in the currency storage.
 */
#pragma once

#include "frame/currency/currency.h"
#include "frame/exp_calculator/exp_calculator.h"
#include "progression/reward/executors/amount_executor.h"

namespace Common::Reward::Executors {

/// Grants a reward kind as an amount of one currency.
template <ERewardType Kind, Currency::ECurrencyType PaidIn, class Contract = IRewardExecutor>
class CurrencyExecutor final : public AmountExecutor<Contract> {
 public:
  CurrencyExecutor(IRewardFactory& factory, Currency::ICurrencyStorage& currencies)
      : AmountExecutor<Contract>(Kind, factory), _currencies(currencies) {}

 private:
  void Grant(int amount) override { _currencies.AddCurrency(PaidIn, amount); }

  // Held by reference, so the storage must outlive the executor.
  Currency::ICurrencyStorage& _currencies;
};

using SoftRewardController = CurrencyExecutor<ERewardType::Soft, Currency::ECurrencyType::Soft>;
using HardRewardController = CurrencyExecutor<ERewardType::Hard, Currency::ECurrencyType::Hard>;
using EnergyRewardController = CurrencyExecutor<ERewardType::Energy, Currency::ECurrencyType::Energy>;
using TicketRewardController = CurrencyExecutor<ERewardType::Ticket, Currency::ECurrencyType::Ticket>;

/// Grants experience, and the levels that it fills.
class ExpRewardController final : public AmountExecutor<> {
 public:
  ExpRewardController(IRewardFactory& factory, Currency::ICurrencyStorage& currencies,
                      ExpCalculator::IExpCalculatorController& curve)
      : AmountExecutor(ERewardType::Exp, factory), _currencies(currencies), _curve(curve) {}

 private:
  // Works with the curve as well as the storage, since one amount can change both the level and
  // the experience, which a plain AddCurrency could not do.
  void Grant(int amount) override;

  Currency::ICurrencyStorage& _currencies;
  ExpCalculator::IExpCalculatorController& _curve;
};

}
